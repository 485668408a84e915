#!/bin/sh
# Writes a help2man include file with a section that gives every command of mireth-cli with its
# options, taken from `mireth-cli --help` and `mireth-cli <command> --help`, so that the manual
# page cannot drift from the program.
#   cli_commands_man.sh <mireth-cli> <output>
set -eu
cli=$1
out=$2

# "  fuses write       write the lock and fuse bits" -> "fuses write"
commands=$("$cli" --help | awk '
    /^Commands:/ { listing = 1; next }
    listing && /^$/ { exit }
    listing { sub(/^  /, ""); sub(/  .*/, ""); print }')
[ -n "$commands" ] || { echo "$0: $cli --help lists no commands" >&2; exit 1; }

{
    echo '[COMMAND OPTIONS]'
    echo "$commands" | while IFS= read -r command; do
        # The words are the command's name: they are meant to split.
        # shellcheck disable=SC2086
        "$cli" $command --help | awk -v command="$command" '
            function roff(text) {
                gsub(/\\/, "\\e", text)
                sub(/^[.'\'']/, "\\\\\\&&", text)
                return text
            }
            function flag(text) { gsub(/-/, "\\-", text); return text }
            NR == 1 { printf ".SS \"mireth-cli %s\"\n", command; next }
            /^Options:/ { options = 1; next }
            /^$/ { if (options) exit; next }
            !options { print roff($0); next }
            # "  -p, --device <name|index>  text" or "      --hex <file>  text"
            /^  -[a-zA-Z], --|^      --/ {
                line = $0; sub(/^ +/, "", line)
                name = line; sub(/  .*/, "", name)
                text = substr(line, length(name) + 1); sub(/^ +/, "", text)
                split(name, parts, " ")
                flags = parts[1]; value = parts[2]
                if (flags ~ /,$/) { flags = flags " " parts[2]; value = parts[3] }
                printf ".TP\n\\fB%s\\fR", flag(flags)
                if (value != "") printf " \\fI%s\\fR", roff(value)
                printf "\n"
                if (text != "") print roff(text)
                next
            }
            { line = $0; sub(/^ +/, "", line); print roff(line) }'
    done
} >"$out"
