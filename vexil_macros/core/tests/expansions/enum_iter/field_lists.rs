// Empty field lists keep their delimiters; several fields each get a
// default, none after the last.

// input:
enum F {
    T(),
    S {},
    P(u8, String, [u8; 2]),
    N { a: u8, b: (u8, u8) },
}

// expands to:
#[doc = "An iterator over the variants of [F]"]
#[allow(missing_copy_implementations,)]
struct FIter {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<()>,
}
#[automatically_derived]
impl ::core::fmt::Debug for FIter {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "FIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl FIter {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<F> {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(F::T()),
            1usize => ::core::option::Option::Some(F::S {}),
            2usize => ::core::option::Option::Some(F::P(
                <u8 as ::core::default::Default>::default(),
                <String as ::core::default::Default>::default(),
                <[u8; 2] as ::core::default::Default>::default()
            )),
            3usize => ::core::option::Option::Some(F::N {
                a: <u8 as ::core::default::Default>::default(),
                b: <(u8, u8) as ::core::default::Default>::default()
            }),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl ::vexil::IntoEnumIterator for F {
    type Iterator = FIter;
    fn iter() -> FIter {
        FIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl ::core::iter::Iterator for FIter {
    type Item = F;
    fn next(&mut self) -> ::core::option::Option<F> {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 4usize {
            0
        } else {
            4usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<F> {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 4usize {
            self.idx = 4usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl ::core::iter::ExactSizeIterator for FIter {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl ::core::iter::DoubleEndedIterator for FIter {
    fn next_back(&mut self) -> ::core::option::Option<F> {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 4usize {
            self.back_idx = 4usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 4usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl ::core::iter::FusedIterator for FIter {}
#[automatically_derived]
impl ::core::clone::Clone for FIter {
    fn clone(&self) -> FIter {
        FIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
