// Holds the booth's single-instance lock, as another booth would, until its
// standard input closes. Prints "locked" once it holds it.
#include <QLockFile>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QLockFile lock(QString::fromLocal8Bit(argv[1]));
  if (!lock.lock()) return 1;
  std::puts("locked");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
