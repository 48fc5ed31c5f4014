# Run by `cmake --install` for one program (the KES_ variables set by Install.cmake): writes its
# desktop entry and, when it has a document type, the type's MIME package, in the same text as
# platform/ui/shell_registration.cpp with the installed program's path.
set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${KES_DATADIR}")

# The Exec argument: quoted, with the characters quoting reserves escaped, then escaped again as a
# desktop entry string; '%' doubled.
set(exec "${CMAKE_INSTALL_PREFIX}/${KES_BINDIR}/${KES_PROGRAM}")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
string(REPLACE "%" "%%" exec "${exec}")

set(entry "[Desktop Entry]\nType=Application\nName=${KES_TITLE}\nIcon=quillmarsh-${KES_SLUG}\n")
if(KES_EXTENSION)
  set(mime "application/x-quillmarsh-${KES_TYPE_SLUG}")
  string(APPEND entry "Exec=${exec} -shellopen %f\nMimeType=${mime};\n")
else()
  string(APPEND entry "Exec=${exec}\n")
endif()
string(APPEND entry "Terminal=false\nCategories=Development;\n")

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
  kes_install_text("${share}/mime/packages/x-quillmarsh-${KES_TYPE_SLUG}.xml"
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">
  <mime-type type=\"${mime}\">
    <comment>${comment}</comment>
    <icon name=\"application-x-quillmarsh-${KES_TYPE_SLUG}\"/>
    <glob pattern=\"*${KES_EXTENSION}\"/>
  </mime-type>
</mime-info>
")
endif()
