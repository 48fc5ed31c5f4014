# `cmake --install build --prefix <dir>` (`make install PREFIX=<dir>`): the ten programs in bin/,
# and under share/ each program's desktop entry, its icons in the hicolor theme and its document
# type's MIME package. These are the files a program writes under the user's data folder when it
# starts (platform/ui/app/shell_registration.cpp), here naming the installed program; the names and
# texts are read from the program's own resources, so the two never disagree.
include(GNUInstallDirs)

# target:folder
set(KES_INSTALLED_PROGRAMS
  gearsmith:gearsmith motorloft:motorloft propwright:propwright knackworks:knackworks tuneloft:tuneloft
  packwright:packwright editor:editor spriteforge:spritetools/spriteforge cellweaver:spritetools/cellweaver
  hueboard:spritetools/hueboard)

set(KES_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable)

foreach(entry ${KES_INSTALLED_PROGRAMS})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 program)
  list(GET parts 1 folder)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  file(GLOB resources ${CMAKE_SOURCE_DIR}/${folder}/*_resources.cpp)
  file(READ ${resources} text)
  if(NOT text MATCHES "kAppTitleString, \"([^\"]+)\"")
    message(FATAL_ERROR "${resources} names no application title")
  endif()
  set(title ${CMAKE_MATCH_1})
  # The desktop entry's other texts and the document type's MIME traits, each where the program has it.
  foreach(key GenericName Comment MimeParent MimeGlobWeight)
    set(value_${key} "")
    if(text MATCHES "k${key}String, \"([^\"]+)\"")
      set(value_${key} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # The document template's string: ...\n.ext\nType.Document\nType name"
  set(extension "")
  set(type_id "")
  set(type_slug "")
  set(type_name "")
  if(text MATCHES "\\\\n(\\.[A-Za-z0-9]+)\\\\n([A-Za-z0-9]+\\.Document)\\\\n([^\"]*)\"")
    set(extension ${CMAKE_MATCH_1})
    set(type_id ${CMAKE_MATCH_2})
    set(type_name ${CMAKE_MATCH_3})
  endif()

  string(TOLOWER "${title}" slug)
  string(REGEX REPLACE "[^a-z0-9]" "-" slug "${slug}")
  install(FILES ${CMAKE_SOURCE_DIR}/${folder}/icons/quillmarsh-${slug}.svg DESTINATION ${KES_ICON_DIR}/apps)
  set(document_icon "")
  if(extension)
    string(TOLOWER "${type_id}" type_slug)
    string(REGEX REPLACE "[^a-z0-9]" "-" type_slug "${type_slug}")
    set(document_icon application-x-quillmarsh-${type_slug})
    install(FILES ${CMAKE_SOURCE_DIR}/${folder}/icons/${document_icon}.svg DESTINATION ${KES_ICON_DIR}/mimetypes)
  endif()

  # Tuneloft's help file, where the installed program looks for it first.
  if(program STREQUAL "tuneloft")
    install(FILES ${CMAKE_SOURCE_DIR}/samples/blobs/TuneloftHelp.cfg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmarsh/tuneloft)
  endif()

  install(CODE "
    set(KES_PROGRAM \"${program}\")
    set(KES_TITLE \"${title}\")
    set(KES_SLUG \"${slug}\")
    set(KES_EXTENSION \"${extension}\")
    set(KES_TYPE_ID \"${type_id}\")
    set(KES_TYPE_SLUG \"${type_slug}\")
    set(KES_TYPE_NAME \"${type_name}\")
    set(KES_GENERIC_NAME \"${value_GenericName}\")
    set(KES_COMMENT \"${value_Comment}\")
    set(KES_MIME_PARENT \"${value_MimeParent}\")
    set(KES_MIME_GLOB_WEIGHT \"${value_MimeGlobWeight}\")
    set(KES_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(KES_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/InstallShellFiles.cmake\")
  ")
endforeach()

if(WITH_QT)
  add_test(NAME install_tree
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
  set_tests_properties(install_tree PROPERTIES LABELS install)
  add_test(NAME install_desktop
           COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check_desktop_install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(install_desktop PROPERTIES LABELS install SKIP_RETURN_CODE 77 TIMEOUT 600)
  add_test(NAME fixed_names
           COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check_fixed_names.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(fixed_names PROPERTIES LABELS programs SKIP_RETURN_CODE 77 TIMEOUT 1200)
  add_test(NAME run_copies
           COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check_run_copies.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(run_copies PROPERTIES LABELS programs)
  kes_test_computes(install_tree install_desktop fixed_names run_copies)
endif()
