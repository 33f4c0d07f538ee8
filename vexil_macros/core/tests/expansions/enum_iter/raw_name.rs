#![allow(non_camel_case_types)]

// The doc link may name the raw identifier; the Debug name is the type's
// name as the compiler prints it.

// input:
enum r#match {
    A,
}

// expands to:
#[doc = "An iterator over the variants of [r#match]"]
#[allow(missing_copy_implementations,)]
struct r#matchIter {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<()>,
}
#[automatically_derived]
impl ::core::fmt::Debug for r#matchIter {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "matchIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl r#matchIter {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<r#match> {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(r#match::A),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl ::vexil::IntoEnumIterator for r#match {
    type Iterator = r#matchIter;
    fn iter() -> r#matchIter {
        r#matchIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl ::core::iter::Iterator for r#matchIter {
    type Item = r#match;
    fn next(&mut self) -> ::core::option::Option<r#match> {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 1usize {
            0
        } else {
            1usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<r#match> {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 1usize {
            self.idx = 1usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl ::core::iter::ExactSizeIterator for r#matchIter {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl ::core::iter::DoubleEndedIterator for r#matchIter {
    fn next_back(&mut self) -> ::core::option::Option<r#match> {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 1usize {
            self.back_idx = 1usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 1usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl ::core::iter::FusedIterator for r#matchIter {}
#[automatically_derived]
impl ::core::clone::Clone for r#matchIter {
    fn clone(&self) -> r#matchIter {
        r#matchIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
