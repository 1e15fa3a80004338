# Where each platform gets the programs, their data and their documents, and
# where the programs look for the data: relative to their own executable, so
# an install works wherever it is put.
#
#   Linux and other Unix   bin/partivo, bin/partivo-render
#                          share/partivo/          description texts, assets/ (pictures, fonts)
#                          share/doc/partivo/      guide, licences; share/applications, icons, metainfo
#   Windows                one folder: the .exe files with the data beside them, doc/
#   macOS                  Partivo.app/Contents/MacOS (both programs), Contents/Resources (data)
if(WIN32)
  set(PARTIVO_INSTALL_BINDIR .)
  set(PARTIVO_INSTALL_DATADIR .)
  set(PARTIVO_INSTALL_DOCDIR doc)
elseif(APPLE)
  set(PARTIVO_INSTALL_BINDIR Partivo.app/Contents/MacOS)
  set(PARTIVO_INSTALL_DATADIR Partivo.app/Contents/Resources)
  set(PARTIVO_INSTALL_DOCDIR Partivo.app/Contents/Resources/doc)
else()
  include(GNUInstallDirs)
  set(PARTIVO_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(PARTIVO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/partivo)
  # Not CMAKE_INSTALL_DOCDIR: that one is named after the project (share/doc/Partivo).
  set(PARTIVO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/partivo)
endif()

foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${PARTIVO_INSTALL_${dir}}")
    message(FATAL_ERROR "Partivo finds its data relative to its executable: the install's "
      "bin and data folders must be relative to the prefix (got ${PARTIVO_INSTALL_${dir}}).")
  endif()
endforeach()

# The data folder as the programs see it from their own folder ("../share/partivo").
file(RELATIVE_PATH PARTIVO_DATA_FROM_BIN "/${PARTIVO_INSTALL_BINDIR}" "/${PARTIVO_INSTALL_DATADIR}")
if(PARTIVO_DATA_FROM_BIN STREQUAL "")
  set(PARTIVO_DATA_FROM_BIN .)
endif()

# The documents seen from the data folder ("../doc/partivo" on Linux): the
# teacher's guide that Help opens is there.
file(RELATIVE_PATH PARTIVO_DOC_FROM_DATA "/${PARTIVO_INSTALL_DATADIR}" "/${PARTIVO_INSTALL_DOCDIR}")
