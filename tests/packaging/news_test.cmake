# SPDX-License-Identifier: MIT
# cmake -P: NEWS.md made into the Debian changelog and the AppStream releases:
# every version kept, newest first, long changes wrapped, ";" and "&" kept as
# they were; and histories that cannot be read refused.
#   cmake -DWORK_DIR=<a folder of the build> -P news_test.cmake
# Under cmake -P the current binary folder is wherever it was started (the
# source tree, often), so the scratch files go only where WORK_DIR says.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/news.cmake)

if(NOT WORK_DIR)
  message(FATAL_ERROR "give the scratch folder: cmake -DWORK_DIR=... -P news_test.cmake")
endif()
set(work ${WORK_DIR})
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/NEWS.md "# News

Text before the first version is not a change.

## 2.0.0 (2027-03-01)

- Lemons & sugar; now sold by the crate, so that a stand that sells a great deal
  of lemonade on a hot day never runs out before the evening comes.
- Shorter.

## 1.9.1 (2026-12-15)

- First.
")
zw_read_news(${work}/NEWS.md NEWS)

set(failed 0)
function(expect what got expected)
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${what}:\n--- got ---\n${got}\n--- expected ---\n${expected}")
    set(failed 1 PARENT_SCOPE)
  endif()
endfunction()

expect("versions" "${NEWS_VERSIONS}" "2.0.0;1.9.1")
expect("date" "${NEWS_DATE_2.0.0}" "2027-03-01")

zw_news_changelog(NEWS zestwick "Quillmoor <zw@example.org>" changelog)
expect("changelog" "${changelog}" "zestwick (2.0.0) unstable; urgency=medium

  * Lemons & sugar; now sold by the crate, so that a stand that sells a great
    deal of lemonade on a hot day never runs out before the evening comes.
  * Shorter.

 -- Quillmoor <zw@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

zestwick (1.9.1) unstable; urgency=medium

  * First.

 -- Quillmoor <zw@example.org>  Tue, 15 Dec 2026 00:00:00 +0000
")

zw_news_releases(NEWS releases)
expect("releases" "${releases}" "  <releases>
    <release version=\"2.0.0\" date=\"2027-03-01\">
      <description>
        <ul>
          <li>Lemons &amp; sugar; now sold by the crate, so that a stand that sells a great deal of lemonade on a hot day never runs out before the evening comes.</li>
          <li>Shorter.</li>
        </ul>
      </description>
    </release>
    <release version=\"1.9.1\" date=\"2026-12-15\">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
  </releases>")

zw_news_day(2026-12-15 rfc epoch)
expect("epoch" "${epoch}" "1797292800")

# Histories that must stop the build.
set(bad_histories
  "## 1.0.0\n\n- No day.\n"
  "## 1.0.0 (2026-12-15)\n\nNo change listed.\n"
  "Nothing but words.\n")
foreach(history IN LISTS bad_histories)
  file(WRITE ${work}/BAD.md "${history}")
  file(WRITE ${work}/read_bad.cmake "include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/news.cmake)\nzw_read_news(${work}/BAD.md BAD)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${work}/read_bad.cmake RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    message(SEND_ERROR "accepted a history it cannot read: ${history}")
    set(failed 1)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "NEWS.md is not made into the changelog and releases as it should be")
endif()
