/*
 * Gives scaled_sum C linkage in C++ too, so that C callers find its unmangled name.
 */
#ifdef __cplusplus
extern "C" {
#endif
int scaled_sum(const int *v, int n);
#ifdef __cplusplus
}
#endif
