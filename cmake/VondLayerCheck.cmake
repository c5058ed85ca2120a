# The layer check of one module (see VondModule.cmake): every project include in the
# module's files must lie in a folder the module may see. Run by the build as
#   cmake -DVOND_RULES=<build>/layers/<module>.rules.cmake -P VondLayerCheck.cmake
# The rules file names the module, where its edges are declared, the folders it may
# see and the files to read.

include(${VOND_RULES})
set(broken 0)
foreach(file ${VOND_FILES})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](engine|game|content|app|tests|bench|samples)/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
    set(allowed FALSE)
    foreach(folder ${VOND_ALLOWED})
      string(FIND "${included}" "${folder}/" at)
      if(at EQUAL 0)
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      file(RELATIVE_PATH shown ${VOND_SOURCE_ROOT} ${file})
      list(JOIN VOND_ALLOWED "/, " may)
      message(NOTICE "${shown}: error: forbidden include \"${included}\": ${VOND_MODULE} may include only "
                     "from ${may}/ (its edges: ${VOND_DECLARED_IN}; the layers: docs/architecture.md)")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "${VOND_MODULE}: ${broken} include(s) across a layer it may not use. A lower layer never "
                      "includes a higher one; give it an interface that the higher one implements instead.")
endif()
