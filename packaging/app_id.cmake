# SPDX-License-Identifier: MIT
# The reverse-DNS id the software catalogue knows the game by, made from the
# maker's web address: https://quillmoor.example.org/zestwick gives
# org.example.quillmoor.zestwick. The labels keep letters, digits and
# underscores only (a hyphen becomes an underscore, a label starting with a
# digit gets one in front), as the freedesktop rules for ids ask; "www" is
# dropped, and an address without a path gets "zestwick" at the end.
function(zw_app_id_from_address address out_var)
  if(NOT address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)(:[0-9]+)?([^?#]*)")
    message(FATAL_ERROR "ZW_WEB_ADDRESS is not a web address: ${address}")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" host)
  set(path "${CMAKE_MATCH_3}")
  string(REPLACE "." ";" labels "${host}")
  list(REVERSE labels)
  list(REMOVE_ITEM labels "www" "")
  string(REPLACE "/" ";" path_parts "${path}")
  list(REMOVE_ITEM path_parts "")
  if(NOT path_parts)
    set(path_parts zestwick)
  endif()
  set(parts)
  foreach(part IN LISTS labels path_parts)
    string(TOLOWER "${part}" part)
    string(REGEX REPLACE "[^a-z0-9_]" "_" part "${part}")
    if(part MATCHES "^[0-9]")
      set(part "_${part}")
    endif()
    list(APPEND parts "${part}")
  endforeach()
  list(JOIN parts "." id)
  set(${out_var} "${id}" PARENT_SCOPE)
endfunction()
