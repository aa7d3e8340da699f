// The smallest Windows program: it exists only to carry the resources under test.
int main() {
    return 0;
}
