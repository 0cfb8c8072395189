# The user manual: docs/manual.md is the one source. The Help window shows it
# from the program itself (compiled into the dialogs layer as MANUAL_TEXT) and
# `cmake --install` puts the same file under share/doc/kantiva/ for reading
# without the program.
set(KANTIVA_MANUAL ${CMAKE_SOURCE_DIR}/docs/manual.md)
set(KANTIVA_MANUAL_SOURCE ${CMAKE_BINARY_DIR}/generated/dialogs/manual_text.cpp)
add_custom_command(
  OUTPUT ${KANTIVA_MANUAL_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/dialogs
  COMMAND ${CMAKE_COMMAND} -DINPUT=${KANTIVA_MANUAL} -DOUTPUT=${KANTIVA_MANUAL_SOURCE}
          -DSYMBOL=MANUAL_TEXT -P ${CMAKE_CURRENT_LIST_DIR}/embed_text.cmake
  DEPENDS ${KANTIVA_MANUAL} ${CMAKE_CURRENT_LIST_DIR}/embed_text.cmake
  COMMENT "Embedding the user manual"
  VERBATIM)
target_sources(kantiva_dialogs PRIVATE ${KANTIVA_MANUAL_SOURCE})
