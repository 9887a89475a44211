# What `cmake --install` puts under the prefix: the shared library (with its SONAME and the
# development link), the public headers under include/qx_sdk_ipc/, a pkg-config file and a
# CMake package whose imported target is qx_sdk_ipc::qx_sdk_ipc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/qx_sdk_ipc)
set(QX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qx_sdk_ipc)
set(QX_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS qx_sdk_ipc EXPORT qx_sdk_ipc_targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${QX_INSTALL_INCLUDEDIR})
file(GLOB QX_INSTALL_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.h)
install(FILES ${QX_INSTALL_HEADERS} DESTINATION ${QX_INSTALL_INCLUDEDIR} COMPONENT development)

install(EXPORT qx_sdk_ipc_targets NAMESPACE qx_sdk_ipc:: FILE qx_sdk_ipcTargets.cmake
        DESTINATION ${QX_INSTALL_CMAKEDIR} COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qx_sdk_ipcConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/install/qx_sdk_ipcConfig.cmake
                              INSTALL_DESTINATION ${QX_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/install/qx_sdk_ipcConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/install/qx_sdk_ipcConfig.cmake
              ${PROJECT_BINARY_DIR}/install/qx_sdk_ipcConfigVersion.cmake
        DESTINATION ${QX_INSTALL_CMAKEDIR} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so an installation moved with
# `cmake --install --prefix` stays usable.
file(RELATIVE_PATH QX_PC_TO_PREFIX /prefix/${QX_INSTALL_PKGCONFIGDIR} /prefix)
string(REGEX REPLACE "/$" "" QX_PC_TO_PREFIX "${QX_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qx_sdk_ipc.pc.in ${PROJECT_BINARY_DIR}/install/qx_sdk_ipc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/qx_sdk_ipc.pc DESTINATION ${QX_INSTALL_PKGCONFIGDIR}
        COMPONENT development)
