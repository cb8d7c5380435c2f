/* Does not compile, because main returns an identifier that is declared nowhere. */
int main(void) { return missing; }
