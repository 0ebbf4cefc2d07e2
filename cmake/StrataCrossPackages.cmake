# The header-only libraries of the stand-in and strata-host, nlohmann-json and CLI11, come from
# Debian's packages under /usr/include, outside the cross-build's find root. Their own package
# files would hand the whole of /usr/include to the cross compiler, where the build machine's C
# library headers would shadow mingw-w64's. So a cross-build gets package files of its own:
# find_package(nlohmann_json 3) and find_package(CLI11) give the usual imported interface
# targets, whose one include directory holds links to those libraries' header folders only. The
# version check is Debian's own; nothing is linked.
set(STRATA_CROSS_INCLUDE_DIR ${PROJECT_BINARY_DIR}/cross-include)
set(STRATA_CROSS_PACKAGE_DIR ${PROJECT_BINARY_DIR}/cross-packages)

# _strata_header_package(PACKAGE TARGET HEADER): HEADER is a header of the package relative to
# /usr/include; its first folder is linked into the cross build's include directory.
function(_strata_header_package package target header)
  find_path(_found ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  set(version_file /usr/share/cmake/${package}/${package}ConfigVersion.cmake)
  if(NOT _found OR NOT EXISTS ${version_file})
    message(FATAL_ERROR "${package}: ${header} or ${version_file} is missing; "
                        "scripts/bootstrap.sh installs it")
  endif()
  unset(_found CACHE)

  string(REGEX REPLACE "/.*" "" folder ${header})
  file(MAKE_DIRECTORY ${STRATA_CROSS_INCLUDE_DIR})
  file(CREATE_LINK /usr/include/${folder} ${STRATA_CROSS_INCLUDE_DIR}/${folder} SYMBOLIC)

  set(dir ${STRATA_CROSS_PACKAGE_DIR}/${package})
  file(WRITE ${dir}/${package}ConfigVersion.cmake "include(${version_file})\n")
  file(WRITE ${dir}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES ${STRATA_CROSS_INCLUDE_DIR})\n"
       "endif()\n")
  set(${package}_DIR ${dir} CACHE PATH "The cross-build's package file of ${package}" FORCE)
endfunction()

_strata_header_package(nlohmann_json nlohmann_json::nlohmann_json nlohmann/json.hpp)
_strata_header_package(CLI11 CLI11::CLI11 CLI/CLI.hpp)
