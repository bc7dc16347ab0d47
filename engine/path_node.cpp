#include "engine/path_node.h"

#include "engine/node_pool.h"

#include <new>

namespace engine {

// gcc says it builds for AddressSanitizer with a macro, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLIPSY_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FLIPSY_ADDRESS_SANITIZER)

// AddressSanitizer watches each node on its own only when each comes from the general allocator.
void* TPathtohere::operator new(std::size_t size) { return ::operator new(size); }
void TPathtohere::operator delete(void* node) noexcept { ::operator delete(node); }

#else

namespace {

// Built on first use, so nothing runs before main; every node is gone before it is destroyed.
NodePool& Pool()
{
    static NodePool pool(sizeof(TPathtohere));
    return pool;
}

}  // namespace

// The class is final, so size is always that of a node.
void* TPathtohere::operator new(std::size_t) { return Pool().Allocate(); }
void TPathtohere::operator delete(void* node) noexcept { Pool().Release(node); }

#endif

}  // namespace engine
