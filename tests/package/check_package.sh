#!/usr/bin/env bash
# Builds the Debian package as scripts/package does and checks it with Debian's own tools:
# lintian finds no error and no warning (an override must say why beside it), the desktop entry
# and the AppStream data are valid, the Intel HEX type installs, and every manual page renders,
# mireth-cli's with every command its help lists.
#   check_package.sh <source folder> <work folder>
set -euo pipefail
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

for tool in lintian desktop-file-validate appstreamcli update-mime-database man dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
[ $status -eq 0 ] || exit 1

if ! MIRETH_PACKAGE_DIR="$work/build" "$source/scripts/package" >"$work/package.log" 2>&1; then
    cat "$work/package.log" >&2
    echo "FAIL: scripts/package" >&2
    exit 1
fi
deb=$(ls "$work"/build/mireth_*.deb)
tree=$work/tree
dpkg-deb -x "$deb" "$tree"

# lintian prints no overridden tag; any E: or W: line left is a failure.
as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--allow-root)
lintian "${as_root[@]}" "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.txt" >&2; then fail "lintian"; fi
overrides=$tree/usr/share/lintian/overrides/mireth
if [ -f "$overrides" ]; then
    # Each override follows a comment that gives its reason.
    awk '/^#/ { reason = 1; next } /^[^[:space:]]/ { if (!reason) { print; bad = 1 } reason = 0 }
         END { exit bad }' "$overrides" >&2 || fail "an override without its reason"
fi

desktop=$tree/usr/share/applications/mireth.desktop
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || true
if [ -s "$work/desktop.txt" ]; then
    cat "$work/desktop.txt" >&2
    fail "desktop-file-validate"
fi
grep -qx 'Exec=mireth %f' "$desktop" || fail "the desktop entry does not pass the file (%f)"
grep -q '^MimeType=.*text/x-ihex;' "$desktop" || fail "the desktop entry does not open Intel HEX"

appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml >&2 ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$tree" >&2 || fail "appstreamcli validate-tree"

mime=$tree/usr/share/mime/packages/mireth.xml
if [ -f "$mime" ]; then
    mkdir -p "$work/mime/packages"
    cp "$mime" "$work/mime/packages/"
    if ! update-mime-database "$work/mime" >"$work/mime.txt" 2>&1; then
        cat "$work/mime.txt" >&2
        fail "update-mime-database"
    fi
    grep -q '^50:text/x-ihex:\*\.hex$' "$work/mime/globs2" || fail "*.hex is not text/x-ihex"
else
    fail "no Intel HEX file type"
fi

# Every page renders without a warning from man or groff.
for program in mireth mireth-cli boardsim; do
    page=$tree/usr/share/man/man1/$program.1.gz
    if [ ! -f "$page" ]; then
        fail "no manual page for $program"
        continue
    fi
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" \
        >"$work/$program.txt" 2>"$work/$program.warnings" || [ -s "$work/$program.warnings" ]; then
        cat "$work/$program.warnings" >&2
        fail "man -l cannot render $program.1"
    fi
done
commands=$("$tree/usr/bin/mireth-cli" --help | awk '
    /^Commands:/ { listing = 1; next }
    listing && /^$/ { exit }
    listing { sub(/^  /, ""); sub(/  .*/, ""); print }')
[ -n "$commands" ] || fail "mireth-cli --help lists no commands"
while IFS= read -r command; do
    [ -n "$command" ] || continue
    # The command's own part of the page, headed by its name.
    grep -qx "   mireth-cli $command" "$work/mireth-cli.txt" ||
        fail "mireth-cli.1 lacks the command '$command'"
done <<<"$commands"

[ $status -eq 0 ] && echo "the package passes lintian, its entries and pages are valid"
exit $status
