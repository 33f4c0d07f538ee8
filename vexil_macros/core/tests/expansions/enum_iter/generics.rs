// input:
pub enum Wrapper<T: Default> {
    A(T),
    B,
}

// expands to:
#[doc = "An iterator over the variants of [Wrapper]"]
#[allow(missing_copy_implementations,)]
pub struct WrapperIter<T: Default> {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<(::core::marker::PhantomData<T>,)>,
}
#[automatically_derived]
impl<T: Default> ::core::fmt::Debug for WrapperIter<T> {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "WrapperIter");
        ::core::fmt::DebugStruct::field(&mut __vexil_s, "len", &::core::iter::ExactSizeIterator::len(self));
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl<T: Default> WrapperIter<T> {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<Wrapper<T> > {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(Wrapper::A(<T as ::core::default::Default>::default())),
            1usize => ::core::option::Option::Some(Wrapper::B),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl<T: Default> ::vexil::IntoEnumIterator for Wrapper<T> {
    type Iterator = WrapperIter<T>;
    fn iter() -> WrapperIter<T> {
        WrapperIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T: Default> ::core::iter::Iterator for WrapperIter<T> {
    type Item = Wrapper<T>;
    fn next(&mut self) -> ::core::option::Option<Wrapper<T> > {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 2usize {
            0
        } else {
            2usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<Wrapper<T> > {
        let __vexil_idx =
            ::core::primitive::usize::saturating_add(::core::primitive::usize::saturating_add(self.idx, __vexil_n), 1);
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 2usize {
            self.idx = 2usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl<T: Default> ::core::iter::ExactSizeIterator for WrapperIter<T> {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl<T: Default> ::core::iter::DoubleEndedIterator for WrapperIter<T> {
    fn next_back(&mut self) -> ::core::option::Option<Wrapper<T> > {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 2usize {
            self.back_idx = 2usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 2usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl<T: Default> ::core::iter::FusedIterator for WrapperIter<T> {}
#[automatically_derived]
impl<T: Default> ::core::clone::Clone for WrapperIter<T> {
    fn clone(&self) -> WrapperIter<T> {
        WrapperIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
