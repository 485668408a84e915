# bash completion for mireth-cli: commands, options, device names and serial ports.
# The commands and options are those of mireth-cli's own help, and the device names those of
# `mireth-cli devices`, so that completion follows the program it completes.

# The commands `mireth-cli --help` lists, one a line ("fuses read" is two words).
_mireth_cli_commands() {
    "$1" --help 2>/dev/null | awk '
        /^Commands:/ { listing = 1; next }
        listing && /^$/ { exit }
        listing { sub(/^  /, ""); sub(/  .*/, ""); print }'
}

# The device names of the catalogue, quoted for the command line.
_mireth_cli_devices() {
    local name
    "$1" devices --json 2>/dev/null | grep -o '"name":"[^"]*"' | sed 's/^"name":"//; s/"$//' |
        while IFS= read -r name; do printf '%q\n' "$name"; done
}

# Serial ports: stable USB names first, then the kernel's, then Mireth's COM numbers.
_mireth_cli_ports() {
    local port n
    for port in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do
        [[ -e $port ]] && printf '%s\n' "$port"
    done
    for ((n = 1; n <= 20; n++)); do printf 'COM%d\n' "$n"; done
}

_mireth_cli() {
    local cur prev words cword
    _init_completion || return
    local cli=${words[0]}

    # The command: its first word, then the second word of a two-word command ("fuses read").
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$(_mireth_cli_commands "$cli" | sed 's/ .*//' | sort -u)
--help" -- "$cur"))
        return
    fi
    local command=("${words[1]}")
    local seconds
    seconds=$(_mireth_cli_commands "$cli" | sed -n "s/^${words[1]} //p")
    if [[ -n $seconds ]]; then
        if ((cword == 2)); then
            COMPREPLY=($(compgen -W "$seconds" -- "$cur"))
            return
        fi
        command+=("${words[2]}")
    fi

    case $prev in
        --port)
            COMPREPLY=($(compgen -W "$(_mireth_cli_ports)" -- "$cur"))
            return
            ;;
        --device)
            local device
            COMPREPLY=()
            while IFS= read -r device; do
                [[ $device == "$cur"* ]] && COMPREPLY+=("$device")
            done < <(_mireth_cli_devices "$cli")
            return
            ;;
        --hex | --eep | --out | --trace)
            _filedir
            return
            ;;
    esac
    local help
    help=$("$cli" "${command[@]}" --help 2>/dev/null) || return
    # The value of another option that takes one (a fuse field's item, a byte) is the user's.
    [[ $prev == --* ]] && grep -q -- "^  $prev <" <<<"$help" && return
    COMPREPLY=($(compgen -W "$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<<"$help")" -- "$cur"))
}
complete -F _mireth_cli mireth-cli
