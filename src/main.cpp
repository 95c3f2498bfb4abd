#include "shell/startup.h"

int main() { return zw::run_game(); }
