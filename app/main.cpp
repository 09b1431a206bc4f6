#include "app/app.h"

int main(int argc, char** argv) { return tp::RunApp(argc, argv); }
