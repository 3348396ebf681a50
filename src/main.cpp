#include "app/run.h"
#include "embedded_pages.h"

int main(int argc, char** argv) {
  return korvo::run({argv, argv + argc}, korvo::embedded_pages());
}
