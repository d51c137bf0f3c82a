// Placeholder until the art compiler is written.
int main() { return 1; }
