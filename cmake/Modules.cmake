# One static library per folder, built from the folder's *.cpp; its tests/, bench/ and fuzz/
# subfolders become one test binary, one benchmark binary and one fuzz binary per target file.
include(GoogleTest)

set(KES_FUZZ_DRIVER ${CMAKE_SOURCE_DIR}/tools/fuzz_driver.cpp)

# The Qt headers nearly every Qt source includes, parsed once per target instead of once per file.
function(kes_qt_precompiled_headers target)
  if(NOT FUZZ)
    target_precompile_headers(${target} PRIVATE <QApplication> <QWidget> <QString> <QDialog> <QPushButton>
      <QLineEdit> <QComboBox> <QLabel> <QDir> <QFileInfo> <QFile> <QPointer> <QTimer> <QPainter> <vector> <string>
      <memory> <functional>)
  endif()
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
  if(cpps)
    add_library(${M_NAME} STATIC ${srcs} ${qrcs})
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    # A folder with headers only so far.
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  if(M_QT AND cpps)
    set_target_properties(${M_NAME} PROPERTIES AUTOMOC ON AUTORCC ON)
    kes_qt_precompiled_headers(${M_NAME})
  endif()

  if(NOT M_LABEL)
    set(M_LABEL ${M_NAME})
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests AND NOT FUZZ)
    add_executable(${M_NAME}_tests ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} GTest::gtest GTest::gmock)
    target_precompile_headers(${M_NAME}_tests PRIVATE <gtest/gtest.h>)
    if(M_QT)
      set_target_properties(${M_NAME}_tests PROPERTIES AUTOMOC ON)
      kes_qt_precompiled_headers(${M_NAME}_tests)
    else()
      target_link_libraries(${M_NAME}_tests PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${M_NAME}_tests PRIVATE
      KES_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
      KES_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${M_NAME}_tests
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${M_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()

  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(benches AND WITH_BENCH AND NOT FUZZ)
    add_executable(${M_NAME}_bench ${benches})
    target_link_libraries(${M_NAME}_bench PRIVATE ${M_NAME} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${M_NAME}_bench PRIVATE KES_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY KES_BENCHES ${M_NAME}_bench)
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
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
      set_property(GLOBAL APPEND PROPERTY KES_FUZZERS "${target}|${corpus}")
    else()
      add_executable(${target} ${f} ${KES_FUZZ_DRIVER})
      target_link_libraries(${target} PRIVATE ${M_NAME})
      add_test(NAME ${target}_seeds COMMAND ${target} ${corpus})
      set_tests_properties(${target}_seeds PROPERTIES LABELS ${M_LABEL})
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
