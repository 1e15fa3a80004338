# Run by CPack on the staged files before it builds the .deb.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")

# Debian ships the very fonts we bundle (Liberation Sans 2.1.5, in
# fonts-liberation2), so the package links to those instead of carrying
# copies, and depends on that package.
set(fonts "${root}/usr/share/partivo/assets/fonts")
set(system /usr/share/fonts/truetype/liberation2)
file(GLOB bundled RELATIVE "${fonts}" "${fonts}/Liberation*.ttf")
if(NOT bundled)
  message(FATAL_ERROR "no fonts to replace in ${fonts}")
endif()
file(RELATIVE_PATH up /usr/share/partivo/assets/fonts ${system})
foreach(name ${bundled})
  file(REMOVE "${fonts}/${name}")
  file(CREATE_LINK "${up}/${name}" "${fonts}/${name}" SYMBOLIC)
endforeach()

# The licence texts: the copyright file holds the fonts' and refers to
# Debian's own copy of the GPL, as Debian's policy wants.
file(REMOVE "${root}/usr/share/doc/partivo/COPYING" "${root}/usr/share/doc/partivo/LICENSE-Liberation.txt")

# What Debian's own tools strip besides the symbols: the compilers' notes.
foreach(program partivo partivo-render)
  if(EXISTS "${root}/usr/bin/${program}")
    execute_process(COMMAND "${CPACK_PARTIVO_OBJCOPY}" --remove-section=.comment --remove-section=.note
                            "${root}/usr/bin/${program}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
