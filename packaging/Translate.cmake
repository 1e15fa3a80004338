# Adds the translations of every catalogue in PO_DIR (<code>.po) to the
# launcher or the AppStream metadata TEMPLATE and writes the result to OUT:
#   cmake -DKIND=desktop|xml -DTEMPLATE=... -DPO_DIR=... -DOUT=... -P Translate.cmake
# msgfmt's bulk mode reads the languages from a LINGUAS file beside the
# catalogues; it is written here from the catalogues there are, so a new
# language needs no list kept anywhere.
foreach(var KIND TEMPLATE PO_DIR OUT)
  if(NOT ${var})
    message(FATAL_ERROR "Translate.cmake needs -D${var}=...")
  endif()
endforeach()
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB catalogues "${PO_DIR}/*.po")
list(SORT catalogues)
get_filename_component(name "${OUT}" NAME)
get_filename_component(work "${OUT}" DIRECTORY)
set(work "${work}/.po-${name}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(codes)
foreach(po ${catalogues})
  get_filename_component(code "${po}" NAME_WE)
  file(COPY_FILE "${po}" "${work}/${code}.po")
  list(APPEND codes ${code})
endforeach()
list(JOIN codes "\n" linguas)
file(WRITE "${work}/LINGUAS" "${linguas}\n")
# The output keeps its name: msgfmt --xml finds the ITS rules by it (*.metainfo.xml).
execute_process(COMMAND "${MSGFMT}" --${KIND} --template=${TEMPLATE} -d ${work} -o ${work}/${name}
  RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed)
  message(FATAL_ERROR "msgfmt --${KIND} could not translate ${TEMPLATE}:\n${error}")
endif()
file(COPY_FILE "${work}/${name}" "${OUT}")
file(REMOVE_RECURSE "${work}")
