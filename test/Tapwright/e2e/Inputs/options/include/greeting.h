/* Supplies the string that cxx17.cpp prints and cannot compile without. */
#define GREETING "hello"
