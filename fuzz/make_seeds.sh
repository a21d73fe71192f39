#!/usr/bin/env bash
# Writes the seed corpus with the independent writer of the format:
# small archives covering compressed and raw chunks, an empty file, the
# file-identity list, Windows names, and a two-volume archive as one stream.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="$here/../tests/backup/bck_format.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$here/corpus"
mkdir -p "$out"
printf 'lezione lezione lezione aula aula docente\n%.0s' {1..40} > "$work/testo.txt"
head -c 300 /dev/urandom > "$work/rumore.bin"
: > "$work/vuoto.txt"
head -c 20000 /dev/zero | tr '\0' 'a' > "$work/lungo.txt"
python3 "$tool" write "$out/testo.bck" --file-id "/home/u/testo.txt=$work/testo.txt"
python3 "$tool" write "$out/rumore.bck" --level 1 "c:\\quadrivo\\rumore.bin=$work/rumore.bin"
python3 "$tool" write "$out/vuoto.bck" --level 0 "c:\\vuoto.txt=$work/vuoto.txt" "d:\\a\\b\\testo.txt=$work/testo.txt"
python3 "$tool" write "$work/volumi.bck" --max-size 16500 "c:\\lungo.txt=$work/lungo.txt" "c:\\rumore.bin=$work/rumore.bin"
cat "$work/volumi.bck" "$work"/volumi.0* > "$out/volumi.bck"
ls -l "$out"
