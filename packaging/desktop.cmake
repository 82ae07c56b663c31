# The window for the desktop: its binary, desktop entry, AppStream metainfo
# and icons. The 32 px icon is the window's own pixel design; every other
# size is rendered from the scalable drawing at build time.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)

install(TARGETS kestrano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The metainfo states the size of the screenshot kept in the repository
# (scripts/screenshot.sh packaging/screenshots/kestrano-window.png): the width
# and height fields of its PNG header.
set(screenshot ${CMAKE_CURRENT_SOURCE_DIR}/screenshots/kestrano-window.png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screenshot})
file(READ ${screenshot} png_header LIMIT 24 HEX)
string(SUBSTRING "${png_header}" 32 8 width_hex)
string(SUBSTRING "${png_header}" 40 8 height_hex)
math(EXPR KESTRANO_SCREENSHOT_WIDTH "0x${width_hex}")
math(EXPR KESTRANO_SCREENSHOT_HEIGHT "0x${height_hex}")

configure_file(kestrano.desktop.in ${KESTRANO_APP_ID}.desktop @ONLY)
configure_file(kestrano.metainfo.xml.in ${KESTRANO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KESTRANO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KESTRANO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

qt_add_executable(kestrano-icon-convert icon_convert.cpp)
set_target_properties(kestrano-icon-convert PROPERTIES WIN32_EXECUTABLE OFF MACOSX_BUNDLE OFF)
target_link_libraries(kestrano-icon-convert PRIVATE Qt6::Gui Qt6::Svg)
kestrano_set_warnings(kestrano-icon-convert)

set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/icons/kestrano.svg)
set(icon_xpm ${PROJECT_SOURCE_DIR}/src/ui/resources/icon.xpm)
set(icon_pngs "")
foreach(size 16 24 32 48 64 128 256)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
    set(png ${dir}/${KESTRANO_APP_ID}.png)
    if(size EQUAL 32)
        set(render ${icon_xpm} ${png})
    else()
        set(render ${icon_svg} ${png} ${size})
    endif()
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND kestrano-icon-convert ${render}
        DEPENDS kestrano-icon-convert ${icon_svg} ${icon_xpm}
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kestrano-icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KESTRANO_APP_ID}.svg)
