int shared;
// Compiled from a file that the file-id mapping does not list.
void alone(int n) {
  int v;
  if (n)
    v = n;
  shared = v;
}
