# strata_warnings(target): the project's warning set, errors when STRATA_WERROR is on.
function(strata_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                         $<$<BOOL:${STRATA_WERROR}>:-Werror>)
  # GCC 12 optimising libstdc++'s string concatenation ("text" + std::string) reports overlaps
  # that cannot happen (-Wrestrict, fixed in GCC 13); optimised builds would fail on it. Debug
  # builds keep the warning, and their compile database stays readable to clang-tidy.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
                           $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict>)
  endif()
endfunction()
