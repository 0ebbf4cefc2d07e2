# strata_add_plugin(TARGET NAME "Plug-in Name" SOURCES ... LIBS ...)
#
# One plug-in module named after the plug-in, exporting exactly KeyframerMain and carrying the
# PiPL and version block written by strata-pipl-tool:
#   Linux:   a shared object with hidden symbols, its PiPL in the ELF section ".pipl";
#   Windows: "NAME.aex", a DLL with the resource "PIPL" 16000 (language 1033) and a
#            VERSIONINFO block, its C++ runtime linked in so it imports only system DLLs.
# Each module links its own copy of the static libraries, so each has its own globals.
# NO_PIPL leaves the PiPL out; PIPL_NAME puts another name into it (both for the loader's tests).
set(STRATA_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugins CACHE INTERNAL "Where the modules land")
if(WIN32)
  set(STRATA_PLUGIN_SUFFIX .aex)
else()
  set(STRATA_PLUGIN_SUFFIX .so)
endif()

function(strata_add_plugin target)
  cmake_parse_arguments(ARG "NO_PIPL" "NAME;PIPL_NAME" "SOURCES;LIBS" ${ARGN})
  set(pipl_name "${ARG_NAME}")
  if(ARG_PIPL_NAME)
    set(pipl_name "${ARG_PIPL_NAME}")
  endif()
  set(sources ${ARG_SOURCES})
  if(NOT ARG_NO_PIPL)
    _strata_plugin_resources(${target} "${pipl_name}" generated)
    list(APPEND sources ${generated})
  endif()

  add_library(${target} MODULE ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${ARG_NAME}"
    PREFIX ""
    SUFFIX ${STRATA_PLUGIN_SUFFIX}
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${STRATA_PLUGIN_DIR})
  if(WIN32)
    # Only what is marked for export leaves the DLL: nothing is exported automatically, and the
    # export directives that static libraries may carry are dropped by the export list.
    target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
  else()
    # The version script keeps every symbol of the linked libraries local, whatever their
    # visibility, so two modules in one process never bind to each other's globals.
    target_link_options(${target} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map
      -Wl,--no-undefined -Wl,-Bsymbolic)
  endif()
  strata_warnings(${target})
endfunction()

# The generated source that carries a module's PiPL and version block: a C file for the ELF
# sections, or a resource script and the binary PiPL it names.
function(_strata_plugin_resources target pipl_name out_source)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_pipl)
  if(WIN32)
    set(${out_source} ${out}.rc PARENT_SCOPE)
    add_custom_command(OUTPUT ${out}.rc ${out}.bin
      COMMAND strata-pipl-tool "${pipl_name}" --rc ${out}.rc ${out}.bin
      DEPENDS strata-pipl-tool $<TARGET_FILE:strata-pipl-tool>
      COMMENT "PiPL and version block of ${pipl_name}")
  else()
    set(${out_source} ${out}.c PARENT_SCOPE)
    add_custom_command(OUTPUT ${out}.c
      COMMAND strata-pipl-tool "${pipl_name}" --c ${out}.c
      DEPENDS strata-pipl-tool
      COMMENT "PiPL of ${pipl_name}")
  endif()
endfunction()
