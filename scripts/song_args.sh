#!/usr/bin/env bash
# run.sh changes into its own folder before it starts the program, so a
# relative song path must be made absolute first. The program reads its whole
# command line as one path (words joined by blanks, a leading double quote
# allowed), so the words are joined the same way and resolved once. A first
# word starting with "-" is an option for the window system: then everything
# passes unchanged. Fills KANTIVA_ARGS.
kantiva_resolve_song_args() {
  KANTIVA_ARGS=("$@")
  if [ $# -eq 0 ] || [ "${1:0:1}" = "-" ]; then return 0; fi
  local IFS=' '
  local line="$*" quote=""
  if [ "${line:0:1}" = '"' ]; then
    quote='"'
    line=${line:1}
  fi
  if [ -n "$line" ] && [ "${line:0:1}" != "/" ]; then line="$PWD/$line"; fi
  KANTIVA_ARGS=("$quote$line")
}
