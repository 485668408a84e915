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
help --help --version" -- "$cur"))
        return
    fi
    # `help <command>`: the commands again.
    if [[ ${words[1]} == help ]]; then
        ((cword == 2)) &&
            COMPREPLY=($(compgen -W "$(_mireth_cli_commands "$cli" | sed 's/ .*//' | sort -u)" -- "$cur"))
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
        --port | -P)
            COMPREPLY=($(compgen -W "$(_mireth_cli_ports)" -- "$cur"))
            return
            ;;
        --device | -p)
            local device
            COMPREPLY=()
            while IFS= read -r device; do
                [[ $device == "$cur"* ]] && COMPREPLY+=("$device")
            done < <(_mireth_cli_devices "$cli")
            return
            ;;
        --hex | --eep | --elf | --out | --trace | --log | --counter)
            _filedir
            return
            ;;
    esac
    local help
    help=$("$cli" "${command[@]}" --help 2>/dev/null) || return
    # The value of another option that takes one (a fuse field's item, a byte) is the user's.
    [[ $prev == --* ]] && grep -q -- "^ *\(-[a-zA-Z], \)\?$prev <" <<<"$help" && return
    # Option lines: "  -p, --device <name|index>" or "      --hex <file>"; the long names.
    COMPREPLY=($(compgen -W "$(sed -n 's/^ *\(-[a-zA-Z], \)\?\(--[a-z-]*\).*/\2/p' <<<"$help")" -- "$cur"))
}
complete -F _mireth_cli mireth-cli
