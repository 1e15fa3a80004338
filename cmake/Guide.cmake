# The teacher's guide as HTML, which F1 and the Help button open: made from
# docs/teachers-guide.md (and docs/teachers-guide.CODE.md where a language
# has its own) by tools/guide/guide_html.py into DIR, the pictures beside it
# in DIR/teachers-guide/. Adds the outputs to the list named OUTPUTS.
function(partivo_guide dir outputs)
  file(GLOB guides CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/teachers-guide*.md)
  file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/teachers-guide/*.png)
  set(made)
  set(tool ${CMAKE_SOURCE_DIR}/tools/guide/guide_html.py)
  foreach(md ${guides})
    get_filename_component(name ${md} NAME_WE)
    get_filename_component(ext ${md} EXT)  # ".md" or ".de.md"
    string(REGEX REPLACE "^\\.?([a-z]*)\\.?md$" "\\1" code "${ext}")
    if(code STREQUAL "")
      set(out ${dir}/${name}.html)
      set(code en)
    else()
      set(out ${dir}/${name}.${code}.html)
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND python3 ${tool} ${md} ${out} ${code}
      DEPENDS ${md} ${tool})
    list(APPEND made ${out})
  endforeach()
  foreach(picture ${pictures})
    get_filename_component(name ${picture} NAME)
    set(out ${dir}/teachers-guide/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${picture} ${out} DEPENDS ${picture})
    list(APPEND made ${out})
  endforeach()
  set(${outputs} ${${outputs}} ${made} PARENT_SCOPE)
endfunction()
