# SPDX-License-Identifier: MIT
# cmake -P: the catalogue id made from a table of web addresses.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/app_id.cmake)

set(cases
  "https://quillmoor.example.org/zestwick|org.example.quillmoor.zestwick"
  "https://quillmoor.example.org/zestwick/|org.example.quillmoor.zestwick"
  "http://www.Example.NET|net.example.zestwick"
  "https://games.example.com:8443/lemon-stand/2026|com.example.games.lemon_stand._2026"
  "https://my-studio.example.org/zw?from=menu#top|org.example.my_studio.zw")
set(failed 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" pair "${case}")
  list(GET pair 0 address)
  list(GET pair 1 expected)
  zw_app_id_from_address("${address}" got)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${address} gave ${got}, not ${expected}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "wrong catalogue ids")
endif()
