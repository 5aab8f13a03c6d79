# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE, set in
# dist/CMakeLists.txt): for the Debian package, appends to its dependencies
# the libraries dpkg-shlibdeps finds the game's executable
# (KELVARI_PACKAGE_EXECUTABLE) linking, as CPack's own run of it does.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(KELVARI_SHLIBDEPS dpkg-shlibdeps)
if(NOT KELVARI_SHLIBDEPS)
  message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps to name the libraries the game links")
endif()
# dpkg-shlibdeps reads debian/control under the folder it runs in.
set(shlibdeps_dir "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
file(REMOVE_RECURSE "${shlibdeps_dir}")
file(MAKE_DIRECTORY "${shlibdeps_dir}/debian")
file(WRITE "${shlibdeps_dir}/debian/control" "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${KELVARI_SHLIBDEPS} --ignore-missing-info -O
                        "${KELVARI_PACKAGE_EXECUTABLE}"
  WORKING_DIRECTORY "${shlibdeps_dir}"
  OUTPUT_VARIABLE shlibdeps_output
  ERROR_VARIABLE shlibdeps_error
  RESULT_VARIABLE shlibdeps_result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${shlibdeps_dir}")
if(NOT shlibdeps_result EQUAL 0 OR NOT shlibdeps_output MATCHES "Depends=.")
  message(FATAL_ERROR "dpkg-shlibdeps found no libraries of ${KELVARI_PACKAGE_EXECUTABLE}: ${shlibdeps_error}")
endif()
string(REGEX REPLACE "^.*Depends=" "" shlibdeps_depends "${shlibdeps_output}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${shlibdeps_depends}")
