#ifndef QX_NAMESPACES_H
#define QX_NAMESPACES_H

struct Namespace;

namespace qx
{
/* The 35-row namespace table declared on every Envelope the library writes. */
extern const struct Namespace kNamespaces[];
} // namespace qx

#endif
