# SPDX-License-Identifier: MIT
# Read by cpack before it packs. Every file time in the packages is the
# release day of this version, or SOURCE_DATE_EPOCH when the builder sets it
# (as Debian's tools do), so that two builds of one commit give the same
# bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ZW_RELEASE_EPOCH}")
endif()
