# SPDX-License-Identifier: MIT
# Makes the sound archive, or takes it from the cache of archives made before.
# Composing and encoding it takes about a minute of one processor, and every
# fresh clone or build folder would make the same bytes again. An archive is
# found by a key over everything that shapes its bytes: the maker's sources,
# the build settings (the archive's password), the soundfont, the compiler
# and its flags, and the versions of the libraries that synthesise and encode
# it. The test that rebuilds the archive from scratch still checks that the
# maker gives the very same bytes.
#
#   cmake -DMAKER=... -DOUTPUT=... -DSOURCE_DIR=... -DSETTINGS=... -DSOUNDFONT=...
#         -DCOMPILER=... -DFLAGS=... [-DCACHE_DIR=...] -P sound_archive_cache.cmake
# CACHE_DIR empty: no cache, the archive is always made.

function(key_of_inputs out)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/sfx/*" "${SOURCE_DIR}/sound_check/*")
  list(SORT sources)
  set(text "compiler ${COMPILER}\nflags ${FLAGS}\n")
  foreach(f IN LISTS sources)
    file(SHA256 "${SOURCE_DIR}/${f}" h)
    string(APPEND text "${f} ${h}\n")
  endforeach()
  file(SHA256 "${SETTINGS}" h)
  string(APPEND text "settings ${h}\n")
  file(SHA256 "${SOUNDFONT}" h)
  string(APPEND text "soundfont ${h}\n")
  execute_process(
    COMMAND dpkg-query -W "-f=\${Package}=\${Version}\\n"
            libfluidsynth3 libvorbis0a libvorbisenc2 libogg0 libzip4 libebur128-1
    OUTPUT_VARIABLE versions ERROR_QUIET)
  string(APPEND text "${versions}")
  string(SHA256 key "${text}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

function(make_archive)
  execute_process(COMMAND "${MAKER}" "${OUTPUT}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "the sound archive could not be made")
  endif()
endfunction()

if(NOT CACHE_DIR)
  make_archive()
  return()
endif()

key_of_inputs(key)
set(cached "${CACHE_DIR}/sfx-${key}.zip")
if(EXISTS "${cached}")
  file(COPY_FILE "${cached}" "${OUTPUT}")
  file(TOUCH "${OUTPUT}")  # newer than the maker, so the build is done with it
  # Recently used, so kept; a cache that cannot be written is only not told.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E touch_nocreate "${cached}" RESULT_VARIABLE ignored ERROR_QUIET)
  message(STATUS "The sound archive came from the cache: ${cached}")
  return()
endif()

make_archive()
# Stored under a temporary name first, so that another build never takes a
# half-written archive; a cache that cannot be written only costs the next
# build the time to make it again.
execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${CACHE_DIR}" RESULT_VARIABLE made ERROR_QUIET)
if(NOT made EQUAL 0)
  return()
endif()
string(RANDOM LENGTH 12 suffix)
file(COPY_FILE "${OUTPUT}" "${cached}.${suffix}" RESULT copied)
if(NOT copied EQUAL 0)
  return()
endif()
file(RENAME "${cached}.${suffix}" "${cached}" RESULT renamed)
if(NOT renamed EQUAL 0)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E rm -f "${cached}.${suffix}" ERROR_QUIET)
  return()
endif()
# Only the three archives used last are kept (12 MB each).
file(GLOB archives "${CACHE_DIR}/sfx-*.zip")
set(stamped "")
foreach(a IN LISTS archives)
  file(TIMESTAMP "${a}" when "%s")
  list(APPEND stamped "${when}|${a}")
endforeach()
list(SORT stamped COMPARE NATURAL ORDER DESCENDING)
list(LENGTH stamped count)
if(count GREATER 3)
  list(SUBLIST stamped 3 -1 old)
  foreach(entry IN LISTS old)
    string(REGEX REPLACE "^[0-9]+\\|" "" path "${entry}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E rm -f "${path}" ERROR_QUIET)
  endforeach()
endif()
