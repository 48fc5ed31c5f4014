# The install_tree test: installs the build into a fresh folder and checks that every program,
# desktop entry, icon and MIME package is there, each entry's program among them, and that
# Gearsmith's and the level editor's entries and types read as the programs themselves write
# them (the texts platform_ui_app's tests hold the programs to).
set(prefix "${BUILD_DIR}/install check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()

set(share "${prefix}/share")
set(expected)
foreach(program gearsmith motorloft propwright knackworks tuneloft packwright editor spriteforge cellweaver hueboard)
  list(APPEND expected "bin/${program}" "share/applications/quillmarsh-${program}.desktop"
       "share/icons/hicolor/scalable/apps/quillmarsh-${program}.svg")
endforeach()
foreach(program gearsmith motorloft propwright knackworks tuneloft packwright editor)
  list(APPEND expected "share/icons/hicolor/scalable/mimetypes/application-x-quillmarsh-${program}-document.svg"
       "share/mime/packages/x-quillmarsh-${program}-document.xml")
endforeach()
list(APPEND expected "share/quillmarsh/tuneloft/TuneloftHelp.cfg")
set(missing)
foreach(file ${expected})
  if(NOT EXISTS "${prefix}/${file}")
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}\n${listing}")
endif()

# What the install lists is what it put there.
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed ${installed}\nexpected ${expected}")
endif()

file(GLOB entries "${share}/applications/*.desktop")
foreach(entry ${entries})
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=\"([^\"]*)\".*" "\\1" program "${exec}")
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${entry} starts ${program}, which is not there")
  endif()
endforeach()

# A record editor's and the level editor's (a generic extension), as the program writes them.
foreach(program gearsmith editor)
  file(READ "${SOURCE_DIR}/platform/ui/app/tests/data/quillmarsh-${program}.desktop" golden)
  string(REPLACE "@PREFIX@" "${prefix}" golden "${golden}")
  file(READ "${share}/applications/quillmarsh-${program}.desktop" entry)
  if(NOT entry STREQUAL golden)
    message(FATAL_ERROR "${program}'s entry reads\n${entry}\nnot\n${golden}")
  endif()
  file(READ "${SOURCE_DIR}/platform/ui/app/tests/data/x-quillmarsh-${program}-document.xml" golden)
  file(READ "${share}/mime/packages/x-quillmarsh-${program}-document.xml" mime)
  if(NOT mime STREQUAL golden)
    message(FATAL_ERROR "${program}'s type reads\n${mime}\nnot\n${golden}")
  endif()
endforeach()

file(REMOVE_RECURSE "${prefix}")
message(STATUS "installed ${prefix}: the ten programs, their entries, icons and types")
