# `cmake --install`: the program, its card library and platform library, the program folder's
# data, and what a Linux desktop needs to offer it: the desktop entry, the icon in its sizes and
# the AppStream metainfo. The program finds its data and libraries from its own place under the
# prefix (engine/program_folder.cpp), so it runs from any working directory.
set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)

install(TARGETS pellmara RUNTIME DESTINATION bin)
install(TARGETS dexlin pellmara_platform LIBRARY DESTINATION ${PELLMARA_INSTALL_LIBRARY_DIR})
set_target_properties(pellmara PROPERTIES INSTALL_RPATH "$ORIGIN/../${PELLMARA_INSTALL_LIBRARY_DIR}")

# Whatever the build put into the program folder, except its programs and libraries.
install(CODE "
  set(program_folder \"${PELLMARA_PROGRAM_DIR}\")
  set(destination \"\${CMAKE_INSTALL_PREFIX}/${PELLMARA_INSTALL_DATA_DIR}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_program_data.cmake\")")

install(FILES ${desktop}/${PELLMARA_APP_ID}.desktop DESTINATION share/applications)
configure_file(${desktop}/${PELLMARA_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${PELLMARA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PELLMARA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PELLMARA_ICON} DESTINATION share/icons/hicolor/scalable/apps RENAME ${PELLMARA_APP_ID}.svg)
install(DIRECTORY ${PELLMARA_ICON_PNG_DIR}/ DESTINATION share/icons/hicolor)
