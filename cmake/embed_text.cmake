# cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DSYMBOL=NAME -P embed_text.cmake
# writes FILE as a NUL-terminated char array NAME, so the program carries the
# text itself and needs no file at run time.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${bytes}")
string(REGEX REPLACE "(([^,]*,){16})" "\\1\n  " body "${body}")
file(WRITE ${OUTPUT}.new
  "// Made from ${INPUT} at build time; edit that file instead.\n"
  "extern const char ${SYMBOL}[];\n"
  "const char ${SYMBOL}[] = {\n  ${body}'\\0'};\n")
# Rewritten only when the text changed, so nothing rebuilds for nothing.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
