# The core is built as one static library per folder, stacked in layers: a
# folder may use only the folders below it. Each library compiles against an
# include folder of its own that holds links to the headers of its layer and
# the layers below and nothing else, so an include that runs upward does not
# compile ("No such file or directory"), and a call that runs upward does not
# link. Subfolders (sound/sdl/, shell/gui/, dialogs/gui/) are not part of
# their folder's layer: they sit above it. A layer with no sources yet is an
# empty link in the chain.
#
# Lowest first; keep this list and the picture in docs/development.md's Layout in step.
set(KANTIVA_LAYERS base resources model sound files edit view roll dialogs shell)

# kantiva_layer(NAME) makes the library kantiva_NAME from NAME/*.cpp, linked to
# the layer just below it.
function(kantiva_layer name)
  list(FIND KANTIVA_LAYERS ${name} index)
  if(index LESS 0)
    message(FATAL_ERROR "${name} is not in KANTIVA_LAYERS")
  endif()
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${view})
  foreach(lower IN LISTS KANTIVA_LAYERS)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${lower}/*.h)
    file(MAKE_DIRECTORY ${view}/${lower})
    foreach(header IN LISTS headers)
      get_filename_component(header_name ${header} NAME)
      file(CREATE_LINK ${header} ${view}/${lower}/${header_name} SYMBOLIC)
    endforeach()
    if(lower STREQUAL name)
      break()
    endif()
  endforeach()
  # Generated sources include their folder's headers through the same view.
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  set(link PUBLIC)
  if(sources)
    add_library(kantiva_${name} STATIC ${sources})
    target_include_directories(kantiva_${name} PRIVATE ${view})
  else()
    add_library(kantiva_${name} INTERFACE)
    set(link INTERFACE)
  endif()
  if(index GREATER 0)
    math(EXPR below "${index} - 1")
    list(GET KANTIVA_LAYERS ${below} lower_name)
    target_link_libraries(kantiva_${name} ${link} kantiva_${lower_name})
  endif()
endfunction()
