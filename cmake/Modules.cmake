# One static library per folder, built from the folder's *.cpp; its tests/, bench/ and fuzz/
# subfolders become one test binary, one benchmark binary and one fuzz binary per target file.

set(KES_FUZZ_DRIVER ${CMAKE_SOURCE_DIR}/tools/fuzz_driver.cpp)
# Tests are built for a quick compile; the code they test keeps the build's own optimisation.
set(KES_TEST_COMPILE_OPTIONS -O1 -g1 CACHE STRING "Compile options of the test and fuzz-driver sources")
# A module's test files are compiled together, this many to a unit (0: all of them in one): they
# share most of their headers and template instances, which then are compiled once a unit.
set(KES_TEST_UNITY_BATCH 16 CACHE STRING "Test files compiled together in one unit (0: all of a module's)")

# Precompiled headers are built once per kind and reused by every target of that kind: Qt code,
# tests of Qt code, and tests of the modules without Qt. They need the same flags as their users.
set(KES_QT_PCH <QApplication> <QWidget> <QString> <QDialog> <QPushButton> <QLineEdit> <QComboBox> <QLabel>
    <QDir> <QFileInfo> <QFile> <QPointer> <QTimer> <QPainter> <vector> <string> <memory> <functional>)
# Written only when its text changes, so that a configure leaves the libraries it holds built.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kes_pch_empty.cpp CONTENT "// Holds the shared precompiled headers.\n")
function(kes_pch_target name)
  cmake_parse_arguments(P "QT;TESTS" "" "" ${ARGN})
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/kes_pch_empty.cpp)
  set(headers)
  if(P_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Network Qt6::Test)
    list(APPEND headers ${KES_QT_PCH})
  endif()
  if(P_TESTS)
    target_link_libraries(${name} PUBLIC GTest::gtest GTest::gmock)
    target_compile_options(${name} PRIVATE ${KES_TEST_COMPILE_OPTIONS})
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()
if(NOT FUZZ)
  kes_pch_target(kes_pch_tests TESTS)
  if(WITH_QT)
    kes_pch_target(kes_pch_qt QT)
    kes_pch_target(kes_pch_qt_tests QT TESTS)
  endif()
endif()

# Relative paths keep absolute folders out of the compile lines, so that the compiler cache
# serves a clone in another folder. Tests run in their binary folder (ctest's default).
function(kes_relative_source_paths out_root out_data)
  file(RELATIVE_PATH root ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(root STREQUAL "")
    set(root .)
  endif()
  set(${out_root} ${root} PARENT_SCOPE)
  set(${out_data} ${root}/${here}/tests/data PARENT_SCOPE)
endfunction()

# Writes the units that compile `files` together for `target` and returns them in `out`. A unit
# names its files by their paths below the source folder (found through the include path), not
# absolute ones as CMake's own unity build does: its text, and with it the compiler cache's key,
# is then the same in every clone. A unit is rewritten only when its list changes.
function(kes_unity_units out target)
  set(units)
  set(text "")
  set(count 0)
  list(LENGTH ARGN left)
  foreach(f ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${left} - 1")
    if(left EQUAL 0 OR (KES_TEST_UNITY_BATCH GREATER 0 AND count EQUAL KES_TEST_UNITY_BATCH))
      list(LENGTH units n)
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unit_${n}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "// Compiles test files of ${target} together.\n${text}" @ONLY)
      list(APPEND units ${unit})
      set(text "")
      set(count 0)
    endif()
  endforeach()
  set(${out} ${units} PARENT_SCOPE)
endfunction()

# What a test takes of the machine, for `make test` (its cores.json): a test that computes the
# whole time it runs (an offscreen test, a benchmark, a seed corpus, a script of programs) takes one
# slot of the resource "cpu", one a core; a desktop entry one of "desktops", three a core, since it
# mostly waits on its X server, its window manager and the quiet rounds it turns (a fifth of a core
# on average). So the cores are kept busy from the start, the desktop entries beside the tests
# that compute. A plain `ctest -j` ignores this.
function(kes_test_computes)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS "cpu:1")
endfunction()

# A test binary runs as a few ctest entries, each one shard of its tests in one process (gtest's
# own sharding): a process for every test spent most of the run starting processes and Qt. A
# module with fewer test files than KES_TEST_SHARDS gets a shard a file.
set(KES_TEST_SHARDS 4 CACHE STRING "Shards, each a ctest entry, that a module's test binary runs in")
function(kes_add_test_shards target label)
  list(LENGTH ARGN files)
  set(shards ${KES_TEST_SHARDS})
  if(files LESS shards)
    set(shards ${files})
  endif()
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    add_test(NAME ${target}.${i}of${shards} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target}.${i}of${shards} PROPERTIES LABELS ${label} ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    kes_test_computes(${target}.${i}of${shards})
  endforeach()
endfunction()

# The desktop checks: a test binary's "*Desktop.*" tests run on an X server of their own with a
# window manager (tools/desktop_session.sh starts both on a free display and ends them after),
# as a user's desktop runs the program, one ctest entry for each screen and font, all labelled
# "desktop" (`ctest -L desktop`); they run in `make test` and CI. Offscreen they are skipped.
#
# To add a check: write it in the program's tests/ as a test of a suite named "<Program>Desktop"
# that begins with KES_DESKTOP_ONLY() and starts the program DesktopStarts() times through its own
# start code (platform/testing/desktop.h: reading the stacking, the frames, clicking through the
# server, waiting on conditions), then name the binary in the program's CMakeLists.txt:
#   kes_add_desktop_tests(<test binary> [NAME <part>] [FILTER <gtest filter>] [SCREENS 1280x1024 1024x768 ...]
#                         [FONTS default large] [WM openbox none] [STARTS <n>] [COST <seconds>])
# NAME: a part of the entries' names, for a binary with more than one set of entries (another
# FILTER); a check of the start (that the first window takes the keyboard) is a suite
# "<Program>DesktopStart", entries of its own: `NAME start FILTER *DesktopStart.*`, few starts.
# SCREENS: the screen sizes (default 1280x1024). FONTS: "default", "large" (a font a quarter larger,
# QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120), "scaled" (QT_FONT_DPI=120 alone). WM: "openbox"
# (default), "icewm" (another frame, a taskbar, other focus rules), "metacity" (its own gravity
# for moves, its own focus rules), "none" for a bare server. STARTS: the number of starts (default 10), as
# KES_DESKTOP_STARTS. Each start costs about a second: keep entries x starts small. COST: about
# how long an entry runs, for an entry of minutes (ctest starts the costliest first).
function(kes_add_desktop_tests target)
  cmake_parse_arguments(D "" "NAME;FILTER;STARTS;COST" "SCREENS;FONTS;WM" ${ARGN})
  if(NOT D_FILTER)
    set(D_FILTER "*Desktop.*")
  endif()
  if(NOT D_SCREENS)
    set(D_SCREENS 1280x1024)
  endif()
  if(NOT D_FONTS)
    set(D_FONTS default)
  endif()
  if(NOT D_WM)
    set(D_WM openbox)
  endif()
  foreach(screen ${D_SCREENS})
    foreach(font ${D_FONTS})
      foreach(wm ${D_WM})
        set(env "")
        if(font STREQUAL "large")
          list(APPEND env QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120)
        elseif(font STREQUAL "scaled")
          list(APPEND env QT_FONT_DPI=120)
        elseif(NOT font STREQUAL "default")
          message(FATAL_ERROR "kes_add_desktop_tests: unknown font ${font}")
        endif()
        if(D_STARTS)
          list(APPEND env KES_DESKTOP_STARTS=${D_STARTS})
        endif()
        set(session --screen ${screen})
        set(name ${target}.desktop.${screen}.${font})
        if(D_NAME)
          set(name ${target}.desktop.${D_NAME}.${screen}.${font})
        endif()
        if(wm STREQUAL "none")
          list(APPEND session --no-wm)
          set(name ${name}.nowm)
        elseif(wm STREQUAL "icewm" OR wm STREQUAL "metacity")
          list(APPEND session --wm ${wm})
          set(name ${name}.${wm})
        elseif(NOT wm STREQUAL "openbox")
          message(FATAL_ERROR "kes_add_desktop_tests: unknown window manager ${wm}")
        endif()
        add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tools/desktop_session.sh ${session} --
          $<TARGET_FILE:${target}> --gtest_brief=1 --gtest_filter=${D_FILTER})
        # Each entry has a desktop of its own, so they run side by side, as many as `ctest -j`
        # allows; the checks wait on answers, not on time, and hold on busy cores, where an
        # entry of minutes takes several times as long (past `make test`'s 600 s). COST: the
        # longest start first, so that they do not all end up waiting on one.
        set_tests_properties(${name} PROPERTIES LABELS desktop TIMEOUT 3600 RESOURCE_GROUPS "desktops:1")
        if(D_COST)
          set_tests_properties(${name} PROPERTIES COST ${D_COST})
        endif()
        if(env)
          set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# A module's headers are seen through a folder that holds links to them alone, under the same
# path below it as below the source folder: a target then reaches the headers of the modules it
# links and no others. Its own tests, benchmarks and fuzz targets also see the module's folder
# itself (their helpers, and the test files the units include).
function(kes_header_folder out_public out_self name)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(public ${CMAKE_BINARY_DIR}/include/${name})
  set(self ${CMAKE_BINARY_DIR}/include_self/${name})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB stale ${public}/${here}/*.h)
  foreach(link ${stale})
    get_filename_component(fname ${link} NAME)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${fname})
      file(REMOVE ${link})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${public}/${here})
  foreach(h ${headers})
    get_filename_component(fname ${h} NAME)
    file(RELATIVE_PATH to ${public}/${here} ${h})
    file(CREATE_LINK ${to} ${public}/${here}/${fname} SYMBOLIC)
  endforeach()
  get_filename_component(parent ${self}/${here} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(RELATIVE_PATH to ${parent} ${CMAKE_CURRENT_SOURCE_DIR})
  file(CREATE_LINK ${to} ${self}/${here} SYMBOLIC)
  set(${out_public} ${public} PARENT_SCOPE)
  set(${out_self} ${self} PARENT_SCOPE)
endfunction()

# kes_module(NAME name LABEL label [DEPS target...] [QT] [TEST_DEPS target...] [EXCLUDE file...])
function(kes_module)
  cmake_parse_arguments(M "QT;PROGRAM" "NAME;LABEL" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(M_PROGRAM)
    list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  endif()
  foreach(ex ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  file(GLOB qrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  kes_header_folder(include_public include_self ${M_NAME})
  if(cpps)
    add_library(${M_NAME} STATIC ${srcs} ${qrcs})
    target_include_directories(${M_NAME} PUBLIC ${include_public})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    # A folder with headers only so far.
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${include_public})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  if(M_QT AND cpps)
    set_target_properties(${M_NAME} PROPERTIES AUTOMOC ON AUTORCC ON)
    if(TARGET kes_pch_qt)
      target_precompile_headers(${M_NAME} REUSE_FROM kes_pch_qt)
    endif()
  endif()

  if(NOT M_LABEL)
    set(M_LABEL ${M_NAME})
  endif()
  kes_relative_source_paths(source_root test_data)

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests)
    # The test files stay sources of the target (for editors and for moc, which scans them)
    # but are compiled through the units that include them.
    kes_unity_units(units ${M_NAME}_tests ${tests})
    set_source_files_properties(${tests} PROPERTIES HEADER_FILE_ONLY ON)
    add_executable(${M_NAME}_tests ${units} ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} GTest::gtest GTest::gmock)
    target_include_directories(${M_NAME}_tests PRIVATE ${include_self})
    target_compile_options(${M_NAME}_tests PRIVATE ${KES_TEST_COMPILE_OPTIONS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # gcc warns of a class based on a type of an anonymous namespace unless both are in the
      # main file: a test and its fixture were, until a unit included their file.
      target_compile_options(${M_NAME}_tests PRIVATE -Wno-subobject-linkage)
    endif()
    if(M_QT)
      set_target_properties(${M_NAME}_tests PROPERTIES AUTOMOC ON)
      if(TARGET kes_pch_qt_tests)
        target_precompile_headers(${M_NAME}_tests REUSE_FROM kes_pch_qt_tests)
        # moc finds nothing in the tests so far: loading the precompiled headers would take
        # most of the time of compiling its file.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}_tests_autogen/mocs_compilation.cpp
          PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    else()
      target_link_libraries(${M_NAME}_tests PRIVATE GTest::gtest_main)
      if(TARGET kes_pch_tests)
        target_precompile_headers(${M_NAME}_tests REUSE_FROM kes_pch_tests)
      endif()
    endif()
    target_compile_definitions(${M_NAME}_tests PRIVATE KES_TEST_DATA="${test_data}" KES_SOURCE_DIR="${source_root}")
    kes_add_test_shards(${M_NAME}_tests ${M_LABEL} ${tests})
  endif()

  # Benchmarks run in full with `make bench`, and once briefly as a test so that they keep working.
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(benches AND WITH_BENCH AND NOT FUZZ)
    add_executable(${M_NAME}_bench ${benches})
    target_link_libraries(${M_NAME}_bench PRIVATE ${M_NAME} benchmark::benchmark benchmark::benchmark_main)
    # A benchmark sees its module's folder and the test-support headers it shares with the tests;
    # their code is not linked.
    target_include_directories(${M_NAME}_bench PRIVATE ${include_self})
    foreach(d ${M_TEST_DEPS})
      target_include_directories(${M_NAME}_bench PRIVATE $<TARGET_PROPERTY:${d},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_compile_definitions(${M_NAME}_bench PRIVATE KES_SOURCE_DIR="${source_root}")
    set_property(GLOBAL APPEND PROPERTY KES_BENCHES "$<TARGET_FILE:${M_NAME}_bench>|${CMAKE_CURRENT_BINARY_DIR}")
    add_test(NAME ${M_NAME}_bench COMMAND ${M_NAME}_bench --benchmark_min_time=0.001 --benchmark_repetitions=1)
    set_tests_properties(${M_NAME}_bench PROPERTIES LABELS "${M_LABEL};bench" ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;KES_BENCH_BRIEF=1")
    kes_test_computes(${M_NAME}_bench)
  endif()

  # Fuzz targets: real libFuzzer binaries with FUZZ=ON; otherwise the same entry point driven
  # over its seed corpus as an ordinary test, so the targets keep building and the seeds keep passing.
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f ${fuzzers})
    get_filename_component(fname ${f} NAME_WE)
    set(target fuzz_${fname})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${fname})
    if(FUZZ)
      add_executable(${target} ${f})
      target_link_libraries(${target} PRIVATE ${M_NAME})
      target_include_directories(${target} PRIVATE ${include_self})
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
      set_property(GLOBAL APPEND PROPERTY KES_FUZZERS "$<TARGET_FILE:${target}>|${corpus}")
    else()
      add_executable(${target} ${f} ${KES_FUZZ_DRIVER})
      target_link_libraries(${target} PRIVATE ${M_NAME})
      target_include_directories(${target} PRIVATE ${include_self})
      target_compile_options(${target} PRIVATE ${KES_TEST_COMPILE_OPTIONS})
      add_test(NAME ${target}_seeds COMMAND ${target} ${corpus})
      set_tests_properties(${target}_seeds PROPERTIES LABELS ${M_LABEL})
      kes_test_computes(${target}_seeds)
    endif()
  endforeach()
endfunction()

# kes_program(NAME name [DEPS ...]): the folder's main.cpp linked against the folder's library.
function(kes_program)
  cmake_parse_arguments(P "" "NAME;LABEL" "DEPS;TEST_DEPS" ${ARGN})
  kes_module(NAME ${P_NAME}_lib LABEL ${P_NAME} QT PROGRAM DEPS ${P_DEPS} TEST_DEPS ${P_TEST_DEPS})
  add_executable(${P_NAME} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${P_NAME} PRIVATE ${P_NAME}_lib)
  set_target_properties(${P_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# The lists `make bench` and the fuzz runner read: one "binary|folder" line each (the folder a
# benchmark runs in, the seed corpus of a fuzz target).
function(kes_write_target_lists)
  foreach(kind BENCHES FUZZERS)
    get_property(entries GLOBAL PROPERTY KES_${kind})
    string(TOLOWER ${kind} file)
    list(JOIN entries "\n" text)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/${file}.txt CONTENT "${text}\n")
  endforeach()
endfunction()
