#!/usr/bin/env bash
# Loads mireth-cli's bash completion as bash-completion does, then completes partial words as
# Tab would: commands, a command's second word, options, device names, ports and files.
#   check_completion.sh <completion script> <folder holding mireth-cli>
set -uo pipefail
loader=/usr/share/bash-completion/bash_completion
if [ ! -r "$loader" ]; then
    echo "FAIL: bash-completion is not installed (scripts/setup installs it)" >&2
    exit 1
fi
# shellcheck source=/dev/null
source "$loader"
# shellcheck source=/dev/null
source "$1"
PATH=$2:$PATH
status=0
export LC_ALL=C

registered=$(complete -p mireth-cli 2>&1)
if [ "$registered" != "complete -F _mireth_cli mireth-cli" ]; then
    echo "FAIL: complete -p mireth-cli says: $registered" >&2
    status=1
fi

# complete <expected words, sorted, one line> <words of the line, the last one partial>
complete_case() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _mireth_cli mireth-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '${COMP_LINE}' completes to '$got', not '$expected'" >&2
        status=1
    fi
}

complete_case "production program" mireth-cli pro
complete_case "program" mireth-cli prog
complete_case "detect devices" mireth-cli de
complete_case "write" mireth-cli fuses w
complete_case "--device" mireth-cli program --dev
complete_case "--fuse-byte --fuse-high-byte" mireth-cli fuses write --fuse
complete_case "AT90S2313 AT90S2323 AT90S2343" mireth-cli program --device AT90S23
complete_case "ATtiny26L" mireth-cli fuses read --device ATtiny2
complete_case "COM1 COM10 COM11 COM12 COM13 COM14 COM15 COM16 COM17 COM18 COM19" \
    mireth-cli detect --port COM1
# The one-letter names take the same values; every command knows --verbose and --version.
complete_case "ATtiny26L" mireth-cli fuses read -p ATtiny2
complete_case "COM2 COM20" mireth-cli erase -P COM2
complete_case "--verbose --version" mireth-cli detect --ver
complete_case "help" mireth-cli hel
complete_case "fuses" mireth-cli help fu
complete_case "--version" mireth-cli --v
# A fuse field's item is the user's to type.
complete_case "" mireth-cli fuses write --cksel ""

# The system's serial ports, as they are on this machine.
ports=$(for p in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do [ -e "$p" ] && echo "$p"; done |
    sort | paste -sd ' ')
complete_case "$ports" mireth-cli detect --port /dev/

# Files for the file options.
folder=$(mktemp -d)
touch "$folder/blink.hex" "$folder/blink.eep"
complete_case "$folder/blink.eep $folder/blink.hex" mireth-cli program --hex "$folder/bl"
rm -r "$folder"

[ $status -eq 0 ] && echo "mireth-cli's completion completes commands, options, devices and ports"
exit $status
