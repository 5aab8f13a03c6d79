# Compiles a target in unity batches of <batch> files when KELVARI_UNITY_BUILD
# is on: each batch parses the common headers once.
function(kelvari_unity name batch)
  if(KELVARI_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # In a batch every file after the first is an included one, so g++ takes a
    # test fixture in an anonymous namespace for a header's type and warns.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# One static library per layer. Sources are the .cpp files of the layer's
# folders; a folder may add files later without touching this function.
# With KELVARI_UNITY_BUILD on, every layer compiles in batches of 16 files and
# every test binary in batches of up to 48, so the file-local names (anonymous
# namespaces, statics) of one library or test binary must differ between its
# files; PCH lists the headers to precompile.
function(kelvari_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LIBS;PCH" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
  if(L_PCH)
    # Our headers are named from the tree root, system ones in <>.
    list(TRANSFORM L_PCH PREPEND ${PROJECT_SOURCE_DIR}/ REGEX "^[^<]")
    target_precompile_headers(${name} PRIVATE ${L_PCH})
    if(CCACHE_PROGRAM)
      # ccache can only cache a compile that uses a precompiled header this way.
      target_compile_options(${name} PRIVATE -fpch-preprocess)
    endif()
  endif()
  kelvari_unity(${name} ${KELVARI_UNITY_BATCH})
  kelvari_record_layer(${name} "${L_DIRS}" "${L_LIBS}")
endfunction()

# The layer order lives in the LIBS of each layer's kelvari_layer call and
# nowhere else: a layer names exactly the layers its code includes. The
# calls are recorded here, and kelvari_write_layer_table writes them out for
# the layering test (tests/build). Test support libraries are not layers.
function(kelvari_record_layer name dirs libs)
  list(GET dirs 0 first_dir)
  if(first_dir MATCHES "^tests/")
    # Kept to follow a test's links through its support libraries.
    set_property(GLOBAL PROPERTY KELVARI_SUPPORT_LIBS_${name} "${libs}")
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVARI_LAYERS ${name})
  set_property(GLOBAL PROPERTY KELVARI_LAYER_DIRS_${name} "${dirs}")
  set_property(GLOBAL PROPERTY KELVARI_LAYER_LIBS_${name} "${libs}")
endfunction()

# Writes <build>/generated/layers.txt, one line per layer in the order the
# layers were added: "name|folder folder ...|layer layer ...", the last part
# being the layers it may include (its LIBS that are layers). Called once,
# after every layer is added.
function(kelvari_write_layer_table)
  get_property(layers GLOBAL PROPERTY KELVARI_LAYERS)
  set(table "")
  foreach(name ${layers})
    get_property(dirs GLOBAL PROPERTY KELVARI_LAYER_DIRS_${name})
    get_property(libs GLOBAL PROPERTY KELVARI_LAYER_LIBS_${name})
    set(below "")
    foreach(lib ${libs})
      if(lib IN_LIST layers)
        list(APPEND below ${lib})
      endif()
    endforeach()
    list(JOIN dirs " " dirs_text)
    list(JOIN below " " below_text)
    string(APPEND table "${name}|${dirs_text}|${below_text}\n")
  endforeach()
  # Rewritten only when it changes, so a reconfigure rebuilds nothing.
  file(CONFIGURE OUTPUT ${KELVARI_LAYER_TABLE} CONTENT "${table}" @ONLY)
endfunction()

# Writes <build>/generated/test-links.txt, one line per test binary:
# "name|its layer|the layers it links|layers above its own it may link", the
# layers linked being those of its LIBS and, through them, of their LIBS
# (support libraries included). The build tests check it against the layer
# table. Called once, after every test binary is added.
function(kelvari_write_test_table path)
  get_property(tests GLOBAL PROPERTY KELVARI_TESTS)
  set(table "")
  foreach(name ${tests})
    get_property(layer GLOBAL PROPERTY KELVARI_TEST_LAYER_${name})
    get_property(above GLOBAL PROPERTY KELVARI_TEST_ABOVE_${name})
    kelvari_test_linked_layers(linked ${name})
    list(JOIN linked " " linked_text)
    list(JOIN above " " above_text)
    string(APPEND table "${name}|${layer}|${linked_text}|${above_text}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${table}" @ONLY)
endfunction()

# The layers a test binary links, sorted: those of its LIBS and, through
# them, of their LIBS (support libraries included). Called once every test
# binary and support library is added.
function(kelvari_test_linked_layers out name)
  get_property(layers GLOBAL PROPERTY KELVARI_LAYERS)
  get_property(pending GLOBAL PROPERTY KELVARI_TEST_LIBS_${name})
  set(seen "")
  set(linked "")
  while(pending)
    list(POP_FRONT pending lib)
    if(lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib IN_LIST layers)
      list(APPEND linked ${lib})
      get_property(libs GLOBAL PROPERTY KELVARI_LAYER_LIBS_${lib})
    else()
      get_property(libs GLOBAL PROPERTY KELVARI_SUPPORT_LIBS_${lib})
    endif()
    list(APPEND pending ${libs})
  endwhile()
  list(SORT linked)
  set(${out} "${linked}" PARENT_SCOPE)
endfunction()

# Every test binary that links the platform layer compiles with the
# precompiled headers of host (GoogleTest's and the standard library's,
# tests/CMakeLists.txt) instead of parsing them in each of its batches. A
# precompiled header serves only a compile with the flags and feature macros
# it was made with: the test binaries' own options, and SDL_mixer's
# (-pthread, _DEFAULT_SOURCE, _XOPEN_SOURCE), which the platform passes on to
# all that link it and host takes too. The few binaries below the platform
# parse the headers themselves. Called once, after every test binary is
# added.
function(kelvari_share_test_pch host)
  get_property(tests GLOBAL PROPERTY KELVARI_TESTS)
  foreach(name ${tests})
    kelvari_test_linked_layers(linked ${name})
    if(platform IN_LIST linked)
      target_precompile_headers(${name} REUSE_FROM ${host})
      if(CCACHE_PROGRAM)
        target_compile_options(${name} PRIVATE -fpch-preprocess)
      endif()
    endif()
  endforeach()
endfunction()

# The environment of every CTest entry. Software GL draws on the test's own
# thread: the rasterizer's worker threads would still be running when the
# leak check stops the world at exit, and its tracer has been seen to crash on
# them. AddressSanitizer keeps its checks (overflow, use-after-free, leaks)
# at a fraction of its default cost (docs/ci-time.md): allocation stacks of
# 10 frames instead of 30, a quarantine of 64 MB instead of 256 (a block freed
# a few hundred thousand small frees ago is still caught), and freed memory
# kept by the process instead of given back and faulted in again. An entry
# sets these itself, so an ASAN_OPTIONS of the caller's does not reach it.
# intercept_tls_get_addr=0: g++ 12's leak checker records each dynamic TLS
# block it sees through __tls_get_addr with a guess at its bounds, and now and
# then its tracer died at exit scanning from a wild low address ("Tracer caught
# signal 11" in ScanRangeForPointers; twice running in a row on one entry in
# CI). Only the dynamic TLS of dlopen'ed libraries (the GL driver's) goes
# unscanned; static TLS, stacks and globals are still roots.
set(KELVARI_TEST_ASAN_OPTIONS
    "detect_leaks=1:abort_on_error=0:strict_string_checks=1:malloc_context_size=10:quarantine_size_mb=64:thread_local_quarantine_size_kb=256:allocator_release_to_os_interval_ms=-1:intercept_tls_get_addr=0")
set(KELVARI_TEST_ENVIRONMENT
    "KELVARI_RESOURCES=${KELVARI_RESOURCE_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0;ASAN_OPTIONS=${KELVARI_TEST_ASAN_OPTIONS}")

# A GoogleTest binary of one layer's tests, registered with CTest. The layer
# is the one whose folder has the test folder's name (tests/map: game/map,
# tests/models: models, in db) unless LAYER names it; the binary links it,
# so a test links what
# its layer links and no more. LIBS adds the test support libraries it uses
# and layers below its own; ABOVE names, as a decision taken here, a layer
# above its own that it links all the same (the build tests fail on any
# other), and links it.
function(kelvari_test name)
  cmake_parse_arguments(T "" "LAYER" "DIRS;LIBS;ABOVE" ${ARGN})
  set(sources)
  foreach(dir ${T_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    return()  # a layer whose tests are not written yet
  endif()
  add_executable(${name} ${sources})
  # The test's own code unoptimised: a test batch compiles about a quarter
  # faster, the sanitizers check the same, and what runs long in a test is
  # the code of the layers it calls (which keep the build's optimisation)
  # and the rasterizer, not the test's body (docs/ci-time.md).
  target_compile_options(${name} PRIVATE -Wall -Wextra -O0)
  # Test sources are few headers' worth of code each, so a binary's batches
  # are larger than the layers': at most KELVARI_TEST_UNITY_BATCH (48) files,
  # as few batches as that allows and of even size. Most test binaries are
  # one batch and parse the game's and GoogleTest's headers once, and none
  # has a last batch of a few files that costs a parse for little code.
  list(LENGTH sources count)
  math(EXPR batches "(${count} + ${KELVARI_TEST_UNITY_BATCH} - 1) / ${KELVARI_TEST_UNITY_BATCH}")
  math(EXPR batch "(${count} + ${batches} - 1) / ${batches}")
  kelvari_unity(${name} ${batch})
  set(layer ${T_LAYER})
  if(NOT layer)
    kelvari_test_layer(layer ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PRIVATE ${layer} ${T_ABOVE} ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_property(GLOBAL APPEND PROPERTY KELVARI_TESTS ${name})
  set_property(GLOBAL PROPERTY KELVARI_TEST_LAYER_${name} "${layer}")
  set_property(GLOBAL PROPERTY KELVARI_TEST_LIBS_${name} "${layer};${T_ABOVE};${T_LIBS}")
  set_property(GLOBAL PROPERTY KELVARI_TEST_ABOVE_${name} "${T_ABOVE}")
  kelvari_test_entries(${name})
endfunction()

# The layer a test folder tests: the layer with a folder of the same name.
# Empty for the folders that test no one layer (e2e, build, data, assets).
function(kelvari_test_layer out test_dir)
  get_filename_component(folder ${test_dir} NAME)
  get_property(layers GLOBAL PROPERTY KELVARI_LAYERS)
  set(found "")
  foreach(layer ${layers})
    get_property(dirs GLOBAL PROPERTY KELVARI_LAYER_DIRS_${layer})
    foreach(dir ${dirs})
      get_filename_component(dir_name ${dir} NAME)
      if(dir_name STREQUAL folder)
        set(found ${layer})
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Registers the binary's CTest entries (cmake/TestEntries.cmake: the binary,
# or kelvari_test_shards GoogleTest shards of it, suites cut apart with
# kelvari_test_split, or every case alone with KELVARI_TEST_CASES set when
# CTest runs). CTest lists the binary as last built: listing when the build
# runs would start every sanitized binary once more in each build.
# kelvari_test_properties sets CTest properties of all its entries.
function(kelvari_test_entries name)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(binary "$<TARGET_FILE:${name}>")
  set(shards "$<TARGET_PROPERTY:${name},KELVARI_TEST_SHARDS>")
  set(splits "$<TARGET_PROPERTY:${name},KELVARI_TEST_SPLITS>")
  set(properties "$<TARGET_PROPERTY:${name},KELVARI_TEST_PROPERTIES>")
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"set(entries \"${base}_entries.cmake\")
if(NOT \"\$ENV{KELVARI_TEST_CASES}\" STREQUAL \"\")
  set(entries \"${base}_cases.cmake\")
endif()
if(EXISTS \"${binary}\")
  if(NOT EXISTS \"\${entries}\" OR
     NOT \"\${entries}\" IS_NEWER_THAN \"${binary}\" OR
     NOT \"\${entries}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\" OR
     NOT \"\${entries}\" IS_NEWER_THAN \"${PROJECT_SOURCE_DIR}/cmake/TestEntries.cmake\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/TestEntries.cmake\")
    kelvari_write_test_entries(
      BINARY \"${binary}\" NAME ${name} ENTRIES_FILE \"\${entries}\"
      WORKING_DIR \"${CMAKE_CURRENT_BINARY_DIR}\" SHARDS \"${shards}\"
      RESULTS_DIR \"${PROJECT_BINARY_DIR}/test-results\"
      ENVIRONMENT [==[${KELVARI_TEST_ENVIRONMENT}]==]
      SPLITS [==[${splits}]==]
      PROPERTIES ${properties})
  endif()
  include(\"\${entries}\")
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# Runs a test binary as count entries side by side, GoogleTest's shards.
function(kelvari_test_shards name count)
  if(TARGET ${name})
    set_property(TARGET ${name} PROPERTY KELVARI_TEST_SHARDS ${count})
  endif()
endfunction()

# Cuts the suites of a test binary whose names match regex apart from its
# shards: each into an entry of its own (how = suite), into one entry per
# case (cases), or into how many GoogleTest shards.
function(kelvari_test_split name regex how)
  if(TARGET ${name})
    set_property(TARGET ${name} APPEND PROPERTY KELVARI_TEST_SPLITS "${regex}=${how}")
  endif()
endfunction()

# CTest properties of every entry of a test binary.
function(kelvari_test_properties name)
  if(TARGET ${name})
    set_property(TARGET ${name} APPEND PROPERTY KELVARI_TEST_PROPERTIES ${ARGN})
  endif()
endfunction()
