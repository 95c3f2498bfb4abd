include(/work/wt18/tests/packaging/../../packaging/news.cmake)
zw_read_news(/work/wt18/news_test/BAD.md BAD)
