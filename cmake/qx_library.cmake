# The shared library, made of every layer's objects, and its twin for the white-box
# tests and benchmarks: the same objects linked straight into the program, so that every
# layer's registration runs there as it does in the shared library.
get_property(QX_LAYERS GLOBAL PROPERTY QX_LAYERS)

# The export list, derived from the public headers.
file(GLOB QX_PUBLIC_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.h)
set(QX_EXPORT_MAP ${PROJECT_BINARY_DIR}/qx_sdk_ipc.map)
set(QX_EXPORT_DEF ${PROJECT_BINARY_DIR}/qx_sdk_ipc.def)
add_custom_command(
  OUTPUT ${QX_EXPORT_MAP} ${QX_EXPORT_DEF}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen/qx_exports_gen.py --headers ${QX_PUBLIC_HEADERS}
          --map ${QX_EXPORT_MAP} --def ${QX_EXPORT_DEF}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen/qx_exports_gen.py ${PROJECT_SOURCE_DIR}/tools/gen/qx_gen_common.py ${QX_PUBLIC_HEADERS}
  COMMENT "Deriving the export list from the public headers"
  VERBATIM)
add_custom_target(qx_sdk_exports DEPENDS ${QX_EXPORT_MAP})

add_library(qx_sdk_ipc SHARED)
target_link_libraries(qx_sdk_ipc PRIVATE ${QX_LAYERS})
add_dependencies(qx_sdk_ipc qx_sdk_exports)
target_include_directories(qx_sdk_ipc PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
if(WIN32)
  # qx_sdk_ipc.dll and its import library libqx_sdk_ipc.dll.a. The .def file names every
  # export with its decoration; the compiler's runtime libraries are linked in, so that the
  # DLL needs only the system's own DLLs.
  target_sources(qx_sdk_ipc PRIVATE ${QX_EXPORT_DEF})
  target_link_options(qx_sdk_ipc PRIVATE -static -Wl,--exclude-all-symbols -Wl,--no-undefined)
  set_target_properties(qx_sdk_ipc PROPERTIES PREFIX "" IMPORT_PREFIX "lib" LINK_DEPENDS ${QX_EXPORT_DEF})
else()
  target_link_options(qx_sdk_ipc PRIVATE -Wl,--version-script=${QX_EXPORT_MAP} -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(qx_sdk_ipc PROPERTIES LINK_DEPENDS ${QX_EXPORT_MAP} VERSION ${PROJECT_VERSION} SOVERSION 1)
endif()

add_library(qx_sdk_ipc_static INTERFACE)
foreach(layer ${QX_LAYERS})
  target_sources(qx_sdk_ipc_static INTERFACE $<TARGET_OBJECTS:${layer}>)
endforeach()
target_link_libraries(qx_sdk_ipc_static INTERFACE ${QX_LAYERS})
