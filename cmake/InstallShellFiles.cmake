# Run by `cmake --install` for one program (the KES_ variables set by Install.cmake): writes its
# desktop entry and, when it has a document type, the type's MIME package, in the same text as
# platform/ui/app/shell_registration.cpp with the installed program's path.
set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${KES_DATADIR}")

# The Exec argument: quoted, with the characters quoting reserves escaped, then escaped again as a
# desktop entry string; '%' doubled.
set(exec "${CMAKE_INSTALL_PREFIX}/${KES_BINDIR}/${KES_PROGRAM}")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
string(REPLACE "%" "%%" exec "${exec}")

# The window class: the program's file name, capitalised as the X11 integration does.
string(SUBSTRING "${KES_PROGRAM}" 0 1 first)
string(SUBSTRING "${KES_PROGRAM}" 1 -1 rest)
string(TOUPPER "${first}" first)

set(entry "[Desktop Entry]\nType=Application\nName=${KES_TITLE}\n")
if(KES_GENERIC_NAME)
  string(APPEND entry "GenericName=${KES_GENERIC_NAME}\n")
endif()
if(KES_COMMENT)
  string(APPEND entry "Comment=${KES_COMMENT}\n")
endif()
string(APPEND entry "Icon=quillmarsh-${KES_SLUG}\n")
if(KES_EXTENSION)
  set(mime "application/x-quillmarsh-${KES_TYPE_SLUG}")
  string(APPEND entry "Exec=${exec} -shellopen %f\nMimeType=${mime};\n")
else()
  string(APPEND entry "Exec=${exec}\n")
endif()
string(APPEND entry "Terminal=false\nCategories=Development;\nStartupWMClass=${first}${rest}\n")

function(kes_install_text path text)
  message(STATUS "Installing: ${path}")
  file(WRITE "${path}" "${text}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${path}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

kes_install_text("${share}/applications/quillmarsh-${KES_SLUG}.desktop" "${entry}")
if(KES_EXTENSION)
  string(REPLACE "&" "&amp;" comment "${KES_TYPE_NAME}")
  string(REPLACE "<" "&lt;" comment "${comment}")
  string(REPLACE ">" "&gt;" comment "${comment}")
  string(REPLACE "\"" "&quot;" comment "${comment}")
  set(traits "")
  if(KES_MIME_PARENT)
    string(APPEND traits "    <sub-class-of type=\"${KES_MIME_PARENT}\"/>\n")
  endif()
  string(APPEND traits "    <glob pattern=\"*${KES_EXTENSION}\"")
  if(KES_MIME_GLOB_WEIGHT AND NOT KES_MIME_GLOB_WEIGHT EQUAL 50)
    string(APPEND traits " weight=\"${KES_MIME_GLOB_WEIGHT}\"")
  endif()
  string(APPEND traits "/>\n")
  kes_install_text("${share}/mime/packages/x-quillmarsh-${KES_TYPE_SLUG}.xml"
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">
  <mime-type type=\"${mime}\">
    <comment>${comment}</comment>
    <icon name=\"application-x-quillmarsh-${KES_TYPE_SLUG}\"/>
${traits}  </mime-type>
</mime-info>
")
endif()
