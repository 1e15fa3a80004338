# Writes the AppStream metadata PARTIVO_METAINFO_OUT from PARTIVO_METAINFO_IN,
# with PROJECT_VERSION, PARTIVO_RELEASE_DATE, PARTIVO_WEB_ADDRESS and
# PARTIVO_SCREENSHOT_URL. Included by CMakeLists.txt; a test runs it with -P.
#
# The home page and the screenshots are named only when there is a web site
# to point to: the three pictures of docs/screenshots published under
# PARTIVO_SCREENSHOT_URL, by default <web address>/screenshots.
set(screenshots "${PARTIVO_SCREENSHOT_URL}")
if(NOT screenshots AND PARTIVO_WEB_ADDRESS)
  set(screenshots "${PARTIVO_WEB_ADDRESS}/screenshots")
endif()
set(PARTIVO_METAINFO_URL "")
if(PARTIVO_WEB_ADDRESS)
  set(PARTIVO_METAINFO_URL "  <url type=\"homepage\">${PARTIVO_WEB_ADDRESS}</url>\n")
endif()
set(PARTIVO_METAINFO_SCREENSHOTS "")
if(screenshots)
  set(shots
    "chapter1-classification|Chapter 1: substances sorted into solids, liquids and gases"
    "chapter2-methane|Chapter 2: a methane molecule, turned with the mouse"
    "chapter5-pressure|Chapter 5: a gas in a vessel with a piston, a thermometer and a manometer")
  set(type " type=\"default\"")
  string(APPEND PARTIVO_METAINFO_SCREENSHOTS "  <screenshots>\n")
  foreach(shot ${shots})
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    string(APPEND PARTIVO_METAINFO_SCREENSHOTS "    <screenshot${type}>\n"
      "      <caption>${caption}</caption>\n"
      "      <image type=\"source\" width=\"1920\" height=\"1080\">${screenshots}/${file}.png</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND PARTIVO_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
configure_file(${PARTIVO_METAINFO_IN} ${PARTIVO_METAINFO_OUT} @ONLY)
