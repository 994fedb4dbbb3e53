/*
 * Finds the named raw-data resource in the given module, or in the executable when none is given,
 * loads and locks it, and keeps a span over its bytes. A failed find, load or lock throws
 * ResourceNotFound with the name.
 */
#include "platform/resource_stream.h"

#include "platform/portable/error.h"

namespace platform {

TResourceStream::TResourceStream(std::u16string name, HINSTANCE module) : name_(std::move(name)) {
  if (!module) module = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(module, Wide(name_), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!info) throw ResourceNotFound(name_);
  HGLOBAL handle = LoadResource(module, info);
  const void* data = handle ? LockResource(handle) : nullptr;
  if (!data) throw ResourceNotFound(name_);
  bytes_ = {static_cast<const std::byte*>(data), SizeofResource(module, info)};
}

}  // namespace platform
