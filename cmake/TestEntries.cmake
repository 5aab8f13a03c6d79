# Writes the CTest entries of one GoogleTest binary. CTest includes this
# before a run (cmake/Layers.cmake, kelvari_test) and lists the binary as it
# was last built, so a case added to a test folder is in the next run with
# no CMake change.
#
# With KELVARI_TEST_CASES set in CTest's environment, every case is an entry
# of its own, "<binary>.<suite>.<case>", to run or rerun one case alone:
#   KELVARI_TEST_CASES=1 ctest -R 'map_tests\.CrewConditionTest\.' --output-on-failure
# Otherwise (the whole suite, as CI runs it) the binary runs as one entry,
# or as SHARDS entries side by side, "<binary>" and "<binary>_<n>", each a
# GoogleTest shard: a process per case or per suite would pay, again and
# again, the sanitizers' start, the GL context and the sheets decoded once per
# process (a suite per process doubled the CPU time of a screen layer's
# binary). A suite matching a SPLITS rule ("<suite regex>=<how>") is cut
# apart from them: into its own entry "<binary>.<suite>" (how = suite), into
# one entry per case (cases), or into that many GoogleTest shards,
# "<binary>.<suite>" and "<binary>.<suite>_<n>".
cmake_policy(VERSION 3.25)

function(kelvari_write_test_entries)
  cmake_parse_arguments(E "" "BINARY;NAME;ENTRIES_FILE;WORKING_DIR;SHARDS;RESULTS_DIR" "ENVIRONMENT;SPLITS;PROPERTIES" ${ARGN})
  execute_process(COMMAND "${E_BINARY}" --gtest_list_tests
                  WORKING_DIRECTORY "${E_WORKING_DIR}"
                  TIMEOUT 120
                  OUTPUT_VARIABLE listing
                  ERROR_VARIABLE errors
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    # One failing entry that says why, in place of the binary's suites.
    file(WRITE "${E_ENTRIES_FILE}"
         "add_test([==[${E_NAME}_listing]==] \"${CMAKE_COMMAND}\" -E false)\n"
         "message(WARNING [==[${E_BINARY} --gtest_list_tests failed (${result}): ${errors}]==])\n")
    return()
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.( |$)")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} "")
    elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
      list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT "$ENV{KELVARI_TEST_CASES}" STREQUAL "")
    foreach(suite IN LISTS suites)
      foreach(case IN LISTS cases_${suite})
        kelvari_entry("${E_NAME}.${suite}.${case}" "${suite}.${case}" "")
      endforeach()
    endforeach()
    file(WRITE "${E_ENTRIES_FILE}" "${script}")
    return()
  endif()
  # The suites cut apart, then the rest in the binary's entries.
  set(rest "")
  foreach(suite IN LISTS suites)
    set(how "")
    foreach(rule IN LISTS E_SPLITS)
      string(REGEX REPLACE "=[^=]*$" "" rule_suites "${rule}")
      string(REGEX REPLACE "^.*=" "" rule_how "${rule}")
      if("${suite}" MATCHES "^(${rule_suites})$")
        set(how "${rule_how}")
      endif()
    endforeach()
    if(how STREQUAL "")
      string(APPEND rest ":${suite}.*")
    elseif(how STREQUAL "cases")
      foreach(case IN LISTS cases_${suite})
        kelvari_entry("${E_NAME}.${suite}.${case}" "${suite}.${case}" "")
      endforeach()
    elseif(how STREQUAL "suite")
      kelvari_entry("${E_NAME}.${suite}" "${suite}.*" "")
    else()
      kelvari_shard_entries("${E_NAME}.${suite}" "${suite}.*" ${how})
    endif()
  endforeach()
  if(NOT rest STREQUAL "")
    string(SUBSTRING "${rest}" 1 -1 rest)
    if(E_SPLITS STREQUAL "")
      set(rest "*")
    endif()
    set(shards 1)
    if(E_SHARDS GREATER 1)
      set(shards ${E_SHARDS})
    endif()
    kelvari_shard_entries("${E_NAME}" "${rest}" ${shards})
  endif()
  file(WRITE "${E_ENTRIES_FILE}" "${script}")
endfunction()

# Entries of the cases filter picks, in count GoogleTest shards (which deal
# the cases out one by one, so a long suite is shared too): "<name>" for the
# first, "<name>_<n>" for the others; "<name>" alone for one.
macro(kelvari_shard_entries name filter count)
  if(${count} GREATER 1)
    math(EXPR last "${count} - 1")
    foreach(shard RANGE ${last})
      set(entry "${name}")
      if(shard GREATER 0)
        set(entry "${name}_${shard}")
      endif()
      kelvari_entry("${entry}" "${filter}" "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    kelvari_entry("${name}" "${filter}" "")
  endif()
endmacro()

# With RESULTS_DIR given, every entry writes its cases' results there, one
# XML file an entry (scripts/skip-report reads them after a run).
macro(kelvari_entry entry filter shards)
  set(environment "${E_ENVIRONMENT}")
  if(NOT "${shards}" STREQUAL "")
    list(APPEND environment ${shards})
  endif()
  set(results "")
  if(NOT "${E_RESULTS_DIR}" STREQUAL "")
    # A parameterised case's name holds slashes: one flat file name still.
    string(REPLACE "/" "_" results_file "${entry}")
    set(results " [==[--gtest_output=xml:${E_RESULTS_DIR}/${results_file}.xml]==]")
  endif()
  string(APPEND script
         "add_test([==[${entry}]==] \"${E_BINARY}\" --gtest_brief=1 [==[--gtest_filter=${filter}]==]${results})\n"
         "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY \"${E_WORKING_DIR}\""
         " ENVIRONMENT [==[${environment}]==] ${E_PROPERTIES})\n")
endmacro()
