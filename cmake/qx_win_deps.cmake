# The libraries of the Windows build that Debian has no mingw-w64 package of, built from
# Debian's own source packages with the same cross compilers; zlib comes from Debian's
# mingw-w64 package (libz-mingw-w64-dev).
#
# libarchive (zip reading and writing of the platform layer): the source package unpacked
# through apt (tools/fetch-debian-source, upstream tarball checked against its digest),
# built as a static library with zip and zlib only, linked into the DLL.
include(ExternalProject)
set(QX_LIBARCHIVE_VERSION 3.6.2)
set(QX_LIBARCHIVE_ORIG_SHA256 9e2c1b80d5fbe59b61308fdfab6c79b5021d7ff4ff2489fb12daf0a96a83551d)
set(QX_LIBARCHIVE_SOURCE_DIR "" CACHE PATH "Unpacked libarchive ${QX_LIBARCHIVE_VERSION} source (fetched through apt when empty)")
if(QX_LIBARCHIVE_SOURCE_DIR)
  set(la_src ${QX_LIBARCHIVE_SOURCE_DIR})
else()
  set(la_src ${PROJECT_BINARY_DIR}/_deps/libarchive-${QX_LIBARCHIVE_VERSION})
  if(NOT EXISTS ${la_src}/libarchive/archive.h)
    message(STATUS "libarchive ${QX_LIBARCHIVE_VERSION} source: Debian's source package, through apt")
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-debian-source "libarchive"
                            "libarchive_${QX_LIBARCHIVE_VERSION}.orig.tar.xz" ${QX_LIBARCHIVE_ORIG_SHA256} ${la_src}
                    RESULT_VARIABLE fetch_rc)
    if(NOT fetch_rc EQUAL 0)
      message(FATAL_ERROR "cannot unpack libarchive's source (tools/fetch-debian-source); "
                          "or give a folder with -DQX_LIBARCHIVE_SOURCE_DIR")
    endif()
  endif()
endif()
find_package(ZLIB REQUIRED)
find_library(QX_ZLIB_STATIC NAMES libz.a REQUIRED)

set(la_bin ${PROJECT_BINARY_DIR}/_deps/libarchive-build)
set(la_lib ${la_bin}/libarchive/libarchive_static.a)
ExternalProject_Add(qx_libarchive_build
  SOURCE_DIR ${la_src}
  BINARY_DIR ${la_bin}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
             -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_INSTALL=OFF
             -DENABLE_ZLIB=ON -DZLIB_LIBRARY=${QX_ZLIB_STATIC} -DZLIB_INCLUDE_DIR=${ZLIB_INCLUDE_DIRS}
             -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_CNG=OFF
             -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_LZ4=OFF -DENABLE_BZip2=OFF -DENABLE_LZO=OFF
             -DENABLE_LIBB2=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF
             -DENABLE_ICONV=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_WERROR=OFF
             -DCMAKE_C_FLAGS=-w
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${la_bin} --target archive_static
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${la_lib})
add_library(qx_libarchive INTERFACE)
add_dependencies(qx_libarchive qx_libarchive_build)
target_include_directories(qx_libarchive INTERFACE ${la_src}/libarchive)
target_compile_definitions(qx_libarchive INTERFACE LIBARCHIVE_STATIC)
target_link_libraries(qx_libarchive INTERFACE ${la_lib} ${QX_ZLIB_STATIC})
