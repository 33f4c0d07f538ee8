#![allow(unused_comparisons)]

// input:
enum Empty {}

// expands to:
#[doc = "An iterator over the variants of [Empty]"]
#[allow(missing_copy_implementations,)]
struct EmptyIter {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<()>,
}
#[automatically_derived]
impl ::core::fmt::Debug for EmptyIter {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "EmptyIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl EmptyIter {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<Empty> {
        match __vexil_idx {
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl ::vexil::IntoEnumIterator for Empty {
    type Iterator = EmptyIter;
    fn iter() -> EmptyIter {
        EmptyIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl ::core::iter::Iterator for EmptyIter {
    type Item = Empty;
    fn next(&mut self) -> ::core::option::Option<Empty> {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 0usize {
            0
        } else {
            0usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<Empty> {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 0usize {
            self.idx = 0usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl ::core::iter::ExactSizeIterator for EmptyIter {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl ::core::iter::DoubleEndedIterator for EmptyIter {
    fn next_back(&mut self) -> ::core::option::Option<Empty> {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 0usize {
            self.back_idx = 0usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 0usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl ::core::iter::FusedIterator for EmptyIter {}
#[automatically_derived]
impl ::core::clone::Clone for EmptyIter {
    fn clone(&self) -> EmptyIter {
        EmptyIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
